#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using OrderedMapTest = Testing::EngineTest;

// A key that is not there is named in the error, so that a broken table says which row it lacks.
TEST_F(OrderedMapTest, AMissingKeyIsNamedInTheError) {
    const OrderedMap<std::string, int> byName{{"hp", 1}};
    EXPECT_EQ(byName.At(std::string{"hp"}), 1);
    EXPECT_THAT([&] { byName.At(std::string{"service"}); },
                ThrowsMessage<std::out_of_range>(HasSubstr("The key 'service' is not in the map")));

    const Owned<Asset> service = Make<Asset>();
    service->SetAssetName("service");
    const OrderedMap<const Asset*, float> byAsset;
    EXPECT_THAT([&] { byAsset.At(service.Get()); }, ThrowsMessage<std::out_of_range>(HasSubstr("'service'")));
    EXPECT_THAT([&] { byAsset.At(static_cast<const Asset*>(nullptr)); },
                ThrowsMessage<std::out_of_range>(HasSubstr("The key null")));
}

} // namespace
