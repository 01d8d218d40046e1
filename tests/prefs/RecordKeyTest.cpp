#include "prefs/RecordKey.hpp"

#include "core/DataFolder.hpp"
#include "prefs/ContentHash.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A shipped level's records keep the plain name every records file has had; any other level's carry its
// content, and the table names read back into the same keys.
TEST(RecordKeyTest, ShippedLevelsKeepTheirNameOthersAddTheirContent)
{
    EXPECT_EQ(RecordKey::forFile("data/maps/farm.svg").tableName(), "farm");
    const std::string copy = GameHarness::writeFile("farm.svg", "<svg/>");
    const RecordKey own = RecordKey::forFile(copy);
    EXPECT_EQ(own.level, "farm");
    EXPECT_EQ(own.tableName(), "farm@" + ContentHash::of("<svg/>"));
    const std::string edited = GameHarness::writeFile("farm.svg", "<svg />");
    EXPECT_NE(RecordKey::forFile(edited).tableName(), own.tableName()) << "an edit keeps records of its own";

    const std::vector<std::pair<std::string, RecordKey>> tables = {
        {"farm", {"farm", ""}},
        {"corner_store@0123456789abcdef", {"corner_store", "0123456789abcdef"}},
        {"a@b@0123456789abcdef", {"a@b", "0123456789abcdef"}},
    };
    for (const auto& [table, key] : tables)
    {
        SCOPED_TRACE(table);
        const RecordKey read = RecordKey::parse(table);
        EXPECT_EQ(read.level, key.level);
        EXPECT_EQ(read.content, key.content);
        EXPECT_EQ(read.tableName(), table);
    }
}
