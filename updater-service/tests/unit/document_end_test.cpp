/*
 * Feeds JSON text piece by piece to protocol::DocumentEndScanner and checks the offset just past
 * the first complete document, counted from the start of the first piece.
 */
#include <gtest/gtest.h>

#include "protocol/document_end.hpp"

namespace {

TEST(DocumentEnd, FindsTheEndOfTheFirstDocumentAcrossPieces) {
    // The split request is 16 + 18 characters long, so its end is 34. A bare number has no closing
    // character, so it gives no end.
    const struct {
        std::vector<std::string> pieces;
        std::optional<std::size_t> end;
    } cases[] = {
        {{R"({"a":"}]\"{"})"}, 13},
        {{R"({"request_type":)", R"("GetUpdateStatus"})", " trailing"}, 34},
        {{" [1,[2]]"}, 8},
        {{R"("bare")"}, 6},
        {{R"({"open":[)"}, std::nullopt},
        {{"123"}, std::nullopt},
    };
    for (const auto& c : cases) {
        protocol::DocumentEndScanner scanner;
        std::optional<std::size_t> end;
        for (const auto& piece : c.pieces) {
            if (!end) end = scanner.feed(piece);
        }
        EXPECT_EQ(end, c.end) << c.pieces.front();
    }
}

}  // namespace
