/*
 * Parses the store catalogue, first as shipped and then as small broken texts, each of which must
 * be refused with a DataError that names the source and the place at fault.
 */
#include <gmock/gmock.h>

#include "app/store_data.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace {

using engine::JsonReader;

// Here "store.json" is just a label for the text and no file is opened; the error message must
// repeat it, as the last check below expects.
app::StoreData read(const std::string& text) {
    return JsonReader::parse(text, "store.json").as<app::StoreData>();
}

TEST(StoreCatalogue, TheShippedPacksAreReadWhole) {
    const auto store = engine::Assets::json("catalogues/store.json").as<app::StoreData>();
    EXPECT_EQ(store.coinPacks.size(), 6u);
    EXPECT_EQ(store.ticketPacks.size(), 6u);
    EXPECT_GT(store.premiumCaseVipPoint, 0);
}

TEST(StoreCatalogue, ABadPackIsReportedWithItsPlace) {
    // Each text breaks one rule. In the fourth, the ticket pack's id repeats the coin pack's sku
    // "a", so the two lists share one set of names.
    const struct {
        const char *json, *where;
    } cases[] = {
        {R"({"premiumCaseVipPoint":5,"coinPacks":[{"sku":"a","coins":0,"price":"$1"}],)"
         R"("ticketPacks":[]})",
         "coins"},
        {R"({"premiumCaseVipPoint":5,"coinPacks":[{"sku":"a","coins":9,"price":""}],)"
         R"("ticketPacks":[]})",
         "price"},
        {R"({"premiumCaseVipPoint":5,"coinPacks":[],"ticketPacks":[)"
         R"({"id":"t","ticket":5,"discount":100,"price":"$1"}]})",
         "discount"},
        {R"({"premiumCaseVipPoint":5,"coinPacks":[{"sku":"a","coins":9,"price":"$1"}],)"
         R"("ticketPacks":[{"id":"a","ticket":5,"price":"$1"}]})",
         "ticketPacks"},
        {R"({"premiumCaseVipPoint":-1,"coinPacks":[],"ticketPacks":[]})", "premiumCaseVipPoint"},
    };
    for (const auto& each : cases) {
        try {
            read(each.json);
            // Reached only when nothing was thrown. ADD_FAILURE lets the remaining cases run,
            // while an exception of another type would end the test.
            ADD_FAILURE() << "accepted " << each.json;
        } catch (const engine::DataError& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(each.where)) << each.json;
            EXPECT_THAT(failure.what(), testing::HasSubstr("store.json"));
        }
    }
}

}  // namespace
