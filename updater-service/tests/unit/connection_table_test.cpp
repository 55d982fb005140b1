/*
 * Checks who keeps a place when a servers::ConnectionTable is full or draining, using real Unix
 * socket pairs. Each admitted connection runs a callback from Record, which either speaks and
 * holds its place until finish(), or stays silent until told to give way. The callbacks write to
 * the shared Record, so the table is declared after it and destroyed first.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "servers/connection_table.hpp"

namespace {

using namespace std::chrono_literals;
using servers::ConnectionPlace;

// The server's end of a fresh connection; the client's end is closed when the test ends.
class Connections {
public:
    platform::LocalConnection next() {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        clients_.push_back(ends[1]);
        return platform::LocalConnection(ends[0]);
    }
    ~Connections() {
        for (const int fd : clients_) ::close(fd);
    }

private:
    std::vector<int> clients_;
};

// What each served connection did, by the order in which it was admitted.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> outcomes;
    bool release = false;

    // Both waits are capped at 10 s, so a table that does not ask a silent client to leave makes
    // the test fail rather than hang; that client then records "served".
    servers::ConnectionTable::Serve serve(std::size_t index, bool speaks) {
        return [this, index, speaks](platform::LocalConnection, ConnectionPlace& place) {
            if (speaks) place.spoke();
            const bool gave_way = !speaks && place.give_way().wait_for(10s);
            std::unique_lock lock(mutex);
            if (!gave_way) changed.wait_for(lock, 10s, [this] { return release; });
            // Callbacks can finish in any order, so the slot is made on demand: index 2 finishing
            // first leaves slots 0 and 1 empty.
            if (outcomes.size() <= index) outcomes.resize(index + 1);
            outcomes[index] = gave_way ? "gave way" : "served";
            changed.notify_all();
        };
    }
    void finish() {
        std::lock_guard lock(mutex);
        release = true;
        changed.notify_all();
    }
};

TEST(ConnectionTable, WhenFullTheLongestSilentClientGivesWayAndSpeakingOnesKeepTheirPlaces) {
    Connections connections;
    Record record;
    servers::ConnectionTable table(3);
    table.admit(connections.next(), record.serve(0, true));
    table.admit(connections.next(), record.serve(1, false));
    table.admit(connections.next(), record.serve(2, false));
    table.admit(connections.next(), record.serve(3, true));  // returns once client 1 has gone
    table.admit(connections.next(), record.serve(4, true));  // and this one once client 2 has
    record.finish();
    EXPECT_TRUE(table.drain(10s));
    EXPECT_EQ(record.outcomes, (std::vector<std::string>{"served", "gave way", "gave way", "served", "served"}));
}

TEST(ConnectionTable, ADrainLetsSilentClientsGoAndWaitsForTheOthers) {
    Connections connections;
    Record record;
    servers::ConnectionTable table;
    table.admit(connections.next(), record.serve(0, false));
    table.admit(connections.next(), record.serve(1, true));
    EXPECT_FALSE(table.drain(100ms));
    {
        std::lock_guard lock(record.mutex);
        // Only slot 0 exists, because client 1 spoke and still waits for release; its callback has
        // yet to write here, hence the lock.
        ASSERT_EQ(record.outcomes.size(), 1u);
        EXPECT_EQ(record.outcomes[0], "gave way");
    }
    record.finish();
    EXPECT_TRUE(table.drain(10s));
    EXPECT_EQ(record.outcomes, (std::vector<std::string>{"gave way", "served"}));
}

}  // namespace
