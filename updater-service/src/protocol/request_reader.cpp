/*
 * Reads one request document in a single forward pass and turns it into a Request or a one-line
 * refusal. parse builds a Reader over the caller's bytes; the Reader moves one cursor, pos_, and
 * its methods call each other down from the document to records, lists, strings and numbers. A
 * record is described by a table of Field entries whose callbacks fill a local struct, and
 * read_record drives that table for both the object and the positional form. Errors travel as
 * exceptions: read_record gives a RecordError its place, and parse turns the positioned error into
 * a failed Result.
 */
#include "protocol/request_reader.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

#include "core/debug_text/debug_text.hpp"
#include "core/utf8/utf8.hpp"

namespace protocol {
namespace {

// An error whose place is known.
struct PositionedError {
    std::string message;
    std::size_t consumed;
};

// An error about meaning (missing field, wrong kind); it takes the place of the record
// that holds it once that record's closing bracket has been looked for.
struct RecordError {
    std::string message;
};

// One row of a record's table. The callback holds references to the record being filled, so a
// table must not be used after that record is gone. Only the object form looks at required and
// seen; the positional form goes by order alone.
struct Field {
    std::string_view name;
    bool required;
    std::function<void()> read;
    bool seen = false;
};

constexpr std::string_view control_character = "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view kind_list = "one of `CheckForUpdate`, `DownloadAndInstall`, `GetUpdateStatus`";

bool is_whitespace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Writes one code point as one to four bytes. U+20AC takes the three-byte branch and gives E2 82
// AC. Surrogate halves would come out as invalid UTF-8 here; read_unicode_escape refuses or joins
// them first.
void append_utf8(std::string& out, std::uint32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

class Reader {
public:
    // Keeps only a view, so the input must outlive the Reader.
    Reader(std::string_view input, bool check_utf8) : in_(input), check_utf8_(check_utf8) {}

    Request read_document() {
        Request request;
        std::vector<Field> fields;
        fields.push_back({"request_type", true, [&] { request.request_type = read_request_type(); }});
        read_record("struct Request", "struct Request with 1 element", fields);
        if (peek_nonblank()) fail_peek("trailing characters");
        return request;
    }

    std::string describe(const PositionedError& error) const {
        std::size_t line = 1;
        std::size_t column = 0;
        for (std::size_t k = 0; k < error.consumed && k < in_.size(); ++k) {
            if (in_[k] == '\n') {
                ++line;
                column = 0;
            } else {
                ++column;
            }
        }
        return error.message + " at line " + std::to_string(line) + " column " + std::to_string(column);
    }

private:
    // For a byte already stepped over: pos_ itself is the count of bytes read.
    [[noreturn]] void fail(std::string message) const { throw PositionedError{std::move(message), pos_}; }
    // For a byte only looked at: it is counted as read too, so the column points at it. The cap
    // keeps an error at the end of input from counting a byte that is not there.
    [[noreturn]] void fail_peek(std::string message) const {
        throw PositionedError{std::move(message), std::min(pos_ + 1, in_.size())};
    }

    // Steps over whitespace for good but leaves the byte it returns unread, so callers can test it
    // and then advance pos_ themselves, or hand over to a method that expects to start on it.
    std::optional<unsigned char> peek_nonblank() {
        while (pos_ < in_.size() && is_whitespace(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        if (pos_ >= in_.size()) return std::nullopt;
        return static_cast<unsigned char>(in_[pos_]);
    }

    unsigned char expect_value_start() {
        const auto c = peek_nonblank();
        if (!c) fail_peek("EOF while parsing a value");
        return *c;
    }

    // The caller has consumed the first letter. Each byte is stepped over before it is compared,
    // so a mismatch is placed on the wrong byte. What follows the word is not checked here; the
    // next read meets it.
    void read_ident(std::string_view rest) {
        for (char expected : rest) {
            if (pos_ >= in_.size()) fail("EOF while parsing a value");
            if (in_[pos_++] != expected) fail("expected ident");
        }
    }

    void read_colon() {
        const auto c = peek_nonblank();
        if (!c) fail_peek("EOF while parsing an object");
        if (*c != ':') fail_peek("expected `:`");
        ++pos_;
    }

    // Takes exactly four digits of either case, each moving the earlier ones up by four bits: 00e9
    // gives 0xE9.
    std::uint32_t read_hex4() {
        std::uint32_t value = 0;
        for (int k = 0; k < 4; ++k) {
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            const char c = in_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else fail("invalid escape");
        }
        return value;
    }

    void read_unicode_escape(std::string& out) {
        std::uint32_t code_point = read_hex4();
        if (code_point >= 0xDC00 && code_point <= 0xDFFF) fail("lone leading surrogate in hex escape");
        if (code_point >= 0xD800 && code_point <= 0xDBFF) {
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            if (in_[pos_] != '\\') fail("unexpected end of hex escape");
            ++pos_;
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            if (in_[pos_] != 'u') fail("unexpected end of hex escape");
            ++pos_;
            const std::uint32_t low = read_hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("lone leading surrogate in hex escape");
            code_point = 0x10000 + ((code_point - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, code_point);
    }

    // At the opening quote. A skipped string is only scanned: its escapes need their hex
    // digits but need not name a character, and its bytes need not be UTF-8.
    void skip_string() {
        ++pos_;
        while (true) {
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            const char c = in_[pos_++];
            if (c == '"') return;
            if (static_cast<unsigned char>(c) < 0x20) fail(std::string(control_character));
            if (c != '\\') continue;
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            const char escape = in_[pos_++];
            if (escape == 'u') {
                (void)read_hex4();
            } else if (std::string_view(R"("\/bfnrt)").find(escape) == std::string_view::npos) {
                fail("invalid escape");
            }
        }
    }

    // At the opening quote of a string that is read.
    std::string read_string() {
        ++pos_;
        std::string out;
        while (true) {
            if (pos_ >= in_.size()) fail("EOF while parsing a string");
            const char c = in_[pos_];
            if (c == '"') {
                ++pos_;
                break;
            }
            if (c == '\\') {
                ++pos_;
                if (pos_ >= in_.size()) fail("EOF while parsing a string");
                const char escape = in_[pos_++];
                switch (escape) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': read_unicode_escape(out); break;
                    default: fail("invalid escape");
                }
                continue;
            }
            ++pos_;
            if (static_cast<unsigned char>(c) < 0x20) fail(std::string(control_character));
            out += c;
        }
        // Checked once the closing quote is read, so the error is placed after the whole string.
        // Decoded escapes are valid UTF-8 already, so only raw bytes can fail this.
        if (check_utf8_ && !utf8::is_valid(out)) fail("invalid unicode code point");
        return out;
    }

    // At '-' or a digit; checks the number's form only, so a skipped number may be of any size.
    std::string_view scan_number() {
        const std::size_t start = pos_;
        if (in_[pos_] == '-') ++pos_;
        if (pos_ >= in_.size()) fail("EOF while parsing a value");
        const char first = in_[pos_++];
        if (first == '0') {
            // A leading zero stands alone: 0, -0 and 0.5 pass, while 01 is refused at its second
            // digit.
            if (pos_ < in_.size() && is_digit(static_cast<unsigned char>(in_[pos_]))) fail_peek("invalid number");
        } else if (first >= '1' && first <= '9') {
            while (pos_ < in_.size() && is_digit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        } else {
            fail("invalid number");
        }
        if (pos_ < in_.size() && in_[pos_] == '.') {
            ++pos_;
            const std::size_t digits = pos_;
            while (pos_ < in_.size() && is_digit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
            // A point needs at least one digit after it. 1.x is an invalid number, while input
            // that stops after the point is reported as cut off.
            if (pos_ == digits) {
                if (pos_ < in_.size()) fail_peek("invalid number");
                fail_peek("EOF while parsing a value");
            }
        }
        if (pos_ < in_.size() && (in_[pos_] == 'e' || in_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < in_.size() && (in_[pos_] == '+' || in_[pos_] == '-')) ++pos_;
            if (pos_ >= in_.size()) fail("EOF while parsing a value");
            if (!is_digit(static_cast<unsigned char>(in_[pos_++]))) fail("invalid number");
            while (pos_ < in_.size() && is_digit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        }
        return in_.substr(start, pos_ - start);
    }

    // At '-' or a digit; gives the found-value text of an "invalid type" description.
    std::string read_number() {
        const std::string text(scan_number());
        const bool negative = text.front() == '-';
        const bool is_float = text.find_first_of(".eE") != std::string::npos;
        // Integers are shown as written when they fit the signed or unsigned 64-bit range.
        // 18446744073709551615 still fits; one more fails from_chars and goes on to the
        // floating-point text.
        if (!is_float) {
            if (negative) {
                std::int64_t value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc() && end == text.data() + text.size()) return "integer `" + text + "`";
            } else {
                std::uint64_t value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc() && end == text.data() + text.size()) return "integer `" + text + "`";
            }
        }
        const double value = std::strtod(text.c_str(), nullptr);
        // 1e999 overflows to infinity and is refused here, before any complaint about its type.
        if (std::isinf(value)) fail("number out of range");
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string shown(buffer, end);
        // to_chars gives the shortest text, so 1e2 comes out as 100; the added .0 keeps it apart
        // from an integer.
        if (shown.find_first_of(".e") == std::string::npos) shown += ".0";
        return "floating point `" + shown + "`";
    }

    // Reads a value that is of the wrong kind and names it; brackets are named unread.
    std::string read_found_value() {
        // A scalar is read to its end, so the type error is placed after it; for a bracket the
        // error is placed just before it.
        const unsigned char c = expect_value_start();
        switch (c) {
            case 'n': ++pos_; read_ident("ull"); return "null";
            case 't': ++pos_; read_ident("rue"); return "boolean `true`";
            case 'f': ++pos_; read_ident("alse"); return "boolean `false`";
            case '"': return "string " + debug_text::quoted(read_string());
            case '[': return "sequence";
            case '{': return "map";
            default:
                if (c == '-' || is_digit(c)) return read_number();
                fail_peek("expected value");
        }
    }

    [[noreturn]] void fail_invalid_type(std::string_view expected) {
        // Reading the value first means that a broken one, such as trx, is reported as a syntax
        // error and the type error is not raised.
        const std::string found = read_found_value();
        fail("invalid type: " + found + ", expected " + std::string(expected));
    }

    std::string read_text() {
        if (expect_value_start() != '"') fail_invalid_type("a string");
        return read_string();
    }

    std::optional<std::string> read_optional_text() {
        // A value starting with n must be null and means absent. An empty string is kept as a
        // present, empty text.
        if (expect_value_start() == 'n') {
            ++pos_;
            read_ident("ull");
            return std::nullopt;
        }
        return read_text();
    }

    // Before the next element: false at ']'.
    bool next_element(bool& first) {
        // Leaves the cursor on the first byte of the element, past any comma. The closing bracket
        // stays unread for end_list or for the error handling in read_record. The flag first
        // belongs to the caller, starts true and is cleared here, so a comma is demanded from the
        // second element on.
        auto c = peek_nonblank();
        if (!c) fail_peek("EOF while parsing a list");
        if (*c == ']') return false;
        if (!first) {
            if (*c != ',') fail_peek("expected `,` or `]`");
            ++pos_;
            c = peek_nonblank();
            if (!c) fail_peek("EOF while parsing a value");
            if (*c == ']') fail_peek("trailing comma");
        }
        first = false;
        return true;
    }

    // After read_text_list the cursor is already on the closing bracket. After a positional record
    // it may not be: a fourth element in a three-element record shows up here as a comma and is
    // refused as trailing characters.
    void end_list() {
        const auto c = peek_nonblank();
        if (!c) fail_peek("EOF while parsing a list");
        if (*c == ']') {
            ++pos_;
            return;
        }
        if (*c == ',') {
            ++pos_;
            const auto after = peek_nonblank();
            if (after && *after == ']') fail_peek("trailing comma");
        }
        fail_peek("trailing characters");
    }

    std::vector<std::string> read_text_list() {
        if (expect_value_start() != '[') fail_invalid_type("a sequence");
        ++pos_;
        std::vector<std::string> items;
        bool first = true;
        while (next_element(first)) items.push_back(read_text());
        end_list();
        return items;
    }

    void read_members(std::vector<Field>& fields) {
        bool first = true;
        while (true) {
            auto c = peek_nonblank();
            if (!c) fail_peek("EOF while parsing an object");
            if (*c == '}') break;
            if (!first) {
                if (*c != ',') fail_peek("expected `,` or `}`");
                ++pos_;
                c = peek_nonblank();
                if (!c) fail_peek("EOF while parsing a value");
                if (*c == '}') fail_peek("trailing comma");
            }
            first = false;
            if (*c != '"') fail_peek("key must be a string");
            const std::string name = read_string();
            Field* field = nullptr;
            for (auto& candidate : fields) {
                if (candidate.name == name) field = &candidate;
            }
            // Tested before the value is read, so the second value is not looked at. Unknown names
            // may repeat, as nothing remembers them.
            if (field && field->seen) throw RecordError{"duplicate field `" + name + "`"};
            read_colon();
            if (field) {
                field->read();
                field->seen = true;
            } else {
                skip_value();
            }
        }
        // Table order decides which missing field is named: an empty CheckForUpdate object reports
        // current_version, not endpoints.
        for (const auto& field : fields) {
            if (field.required && !field.seen) throw RecordError{"missing field `" + std::string(field.name) + "`"};
        }
    }

    // Each field needs an element, optional ones too: an absent signature is written as null. A
    // CheckForUpdate array of two elements fails with invalid length 2. Elements beyond the table
    // are left to end_list.
    void read_positional(std::string_view expected_length, std::vector<Field>& fields) {
        bool first = true;
        std::size_t count = 0;
        for (auto& field : fields) {
            if (!next_element(first)) {
                throw RecordError{"invalid length " + std::to_string(count) + ", expected " + std::string(expected_length)};
            }
            field.read();
            ++count;
        }
    }

    // A record in object or positional form. An error about meaning is placed after the
    // record's closing bracket when that bracket follows.
    void read_record(std::string_view name, std::string_view expected_length, std::vector<Field>& fields) {
        const unsigned char c = expect_value_start();
        if (c != '{' && c != '[') fail_invalid_type(name);
        ++pos_;
        const bool object = c == '{';
        try {
            if (object) read_members(fields);
            else read_positional(expected_length, fields);
        } catch (const RecordError& error) {
            const auto next = peek_nonblank();
            // A short array or a missing field leaves the cursor on the closing bracket, so the
            // column includes it. After a duplicate field name the next byte is normally the
            // colon, and the error is placed before it.
            if (next && *next == (object ? '}' : ']')) ++pos_;
            // Thrown again with a position, so an outer record does not move it.
            fail(error.message);
        }
        if (object) {
            peek_nonblank();
            ++pos_;  // read_members stops only at '}'
        } else {
            end_list();
        }
    }

    enum class Kind { check, download, status };

    std::optional<Kind> kind_named(std::string_view name) const {
        if (name == "CheckForUpdate") return Kind::check;
        if (name == "DownloadAndInstall") return Kind::download;
        if (name == "GetUpdateStatus") return Kind::status;
        return std::nullopt;
    }

    Kind read_kind_name() {
        const std::string name = read_string();
        const auto kind = kind_named(name);
        if (!kind) fail("unknown variant `" + name + "`, expected " + std::string(kind_list));
        return *kind;
    }

    RequestType read_kind_record(Kind kind) {
        if (kind == Kind::status) {
            if (expect_value_start() != 'n') fail_invalid_type("unit");
            ++pos_;
            read_ident("ull");
            return GetUpdateStatus{};
        }
        // The callbacks refer to the local record declared below and run only inside read_record,
        // while that record is alive.
        std::vector<Field> fields;
        if (kind == Kind::check) {
            CheckForUpdate check;
            fields.push_back({"current_version", true, [&] { check.current_version = read_text(); }});
            fields.push_back({"endpoints", true, [&] { check.endpoints = read_text_list(); }});
            fields.push_back({"pub_key", false, [&] { check.pub_key = read_optional_text(); }});
            read_record("struct variant RequestType::CheckForUpdate",
                        "struct variant RequestType::CheckForUpdate with 3 elements", fields);
            return check;
        }
        DownloadAndInstall download;
        fields.push_back({"version", true, [&] { download.version = read_text(); }});
        fields.push_back({"url", true, [&] { download.url = read_text(); }});
        fields.push_back({"signature", false, [&] { download.signature = read_optional_text(); }});
        read_record("struct variant RequestType::DownloadAndInstall",
                    "struct variant RequestType::DownloadAndInstall with 3 elements", fields);
        return download;
    }

    // Two forms are accepted: the bare string "GetUpdateStatus", or an object with exactly one
    // member whose name is the kind and whose value is the record.
    RequestType read_request_type() {
        const unsigned char c = expect_value_start();
        if (c == '"') {
            // The other kinds need a record. The error has no position yet and gets one from the
            // enclosing read_record: {"request_type":"CheckForUpdate"} is refused at column 33,
            // after its closing brace.
            if (read_kind_name() != Kind::status) throw RecordError{"invalid type: unit variant, expected struct variant"};
            return GetUpdateStatus{};
        }
        if (c != '{') fail_peek("expected value");
        ++pos_;
        if (expect_value_start() != '"') fail_invalid_type("variant identifier");
        const Kind kind = read_kind_name();
        read_colon();
        RequestType result = read_kind_record(kind);
        const auto end = peek_nonblank();
        if (!end) fail("EOF while parsing an object");
        if (*end != '}') fail("expected value");
        ++pos_;
        return result;
    }

    // Skips one well-formed value of any depth with an explicit stack instead of recursion.
    void skip_value() {
        // One entry per unclosed bracket, so depth costs heap memory and not call stack.
        std::vector<unsigned char> open;
        while (true) {
            const unsigned char c = expect_value_start();
            bool opened = false;
            switch (c) {
                case 'n': ++pos_; read_ident("ull"); break;
                case 't': ++pos_; read_ident("rue"); break;
                case 'f': ++pos_; read_ident("alse"); break;
                case '"': skip_string(); break;
                case '[':
                case '{': ++pos_; open.push_back(c); opened = true; break;
                default:
                    if (c == '-' || is_digit(c)) (void)scan_number();
                    else fail_peek("expected value");
            }
            if (open.empty()) return;
            // False right after an opening bracket, where a comma has no value before it; such a
            // comma is then refused where a value or key is expected.
            bool accept_comma = !opened;
            while (true) {
                const unsigned char frame = open.back();
                const auto next = peek_nonblank();
                if (!next) fail_peek(frame == '[' ? "EOF while parsing a list" : "EOF while parsing an object");
                if (*next == ',' && accept_comma) {
                    ++pos_;
                    break;
                }
                // The closed container is itself a finished value of the one around it, so a comma
                // may follow and the loop looks again. In {"a":[1]} the ] leaves { on the stack,
                // and the } then empties it and ends the skip.
                if ((*next == ']' && frame == '[') || (*next == '}' && frame == '{')) {
                    ++pos_;
                    open.pop_back();
                    if (open.empty()) return;
                    accept_comma = true;
                    continue;
                }
                if (accept_comma) fail_peek(frame == '[' ? "expected `,` or `]`" : "expected `,` or `}`");
                break;
            }
            // Inside an object a key and a colon come before the value; a closing brace right
            // after a comma is refused here because it is not a key.
            if (open.back() == '{') {
                const auto key = peek_nonblank();
                if (!key) fail_peek("EOF while parsing a value");
                if (*key != '"') fail_peek("key must be a string");
                skip_string();
                read_colon();
            }
        }
    }

    std::string_view in_;
    bool check_utf8_;
    // Index of the next unread byte; it only moves forward and never passes the end of in_.
    std::size_t pos_ = 0;
};

// The one place where the Reader's exceptions become a Result, so neither error type reaches a
// caller. check_utf8 is the only difference between the two public readers.
core::Result<Request> parse(std::string_view input, bool check_utf8) {
    Reader reader(input, check_utf8);
    try {
        return reader.read_document();
    } catch (const PositionedError& error) {
        return core::fail(reader.describe(error));
    } catch (const RecordError& error) {
        return core::fail(reader.describe(PositionedError{error.message, input.size()}));
    }
}

}  // namespace

core::Result<Request> parse_request_text(std::string_view text) { return parse(text, false); }

core::Result<Request> parse_request_bytes(std::string_view bytes) { return parse(bytes, true); }

ServiceResponse parse_error_response(std::string_view description) {
    return error_response("Failed to parse request: " + std::string(description));
}

}  // namespace protocol
