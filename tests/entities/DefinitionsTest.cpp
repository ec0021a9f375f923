/*
 * Checks the rules that entity definitions enforce on their own, without a board or an engine.
 * Values go in through the setters and are read back rounded, limited or adapted to the kind of
 * entity. The last test covers how a level's definition is completed from a prototype and what a
 * clone leaves out.
 */
#include "entities/definitions/EntityDefinitions.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

TEST(Definitions, DemandComesInTenthsWithHalvesGoingToEven) {
    ConsumerDefinition house;
    house.SetMaxConsumption(1);
    house.SetOn(true);
    // 0.25 is 2.5 tenths and goes to 2, 0.35 is 3.5 and goes to 4, 0.15 is 1.5 and goes to 2; 7 is
    // limited to full demand.
    for (const auto& [setting, demand] : {std::pair{0.25f, 0.2f}, {0.35f, 0.4f}, {0.15f, 0.2f}, {7.0f, 1.0f}}) {
        house.SetConsumptionPercentage(setting);
        EXPECT_FLOAT_EQ(house.Consumption(), demand) << setting;
    }
    house.SetOn(false);
    EXPECT_EQ(house.Consumption(), 0);
}

TEST(Definitions, SettersKeepSettingsRangesAndKindsSound) {
    ProducerDefinition plant;
    SwedenDefinition link;
    plant.SetProductionPercentage(0.125f);
    link.SetProductionPercentage(0.125f);
    // The plant rounds to hundredths, 12.5 going to the even 12, while the link keeps the exact
    // setting.
    EXPECT_EQ(plant.ProductionPercentage(), 0.12f);
    EXPECT_EQ(link.ProductionPercentage(), 0.125f);

    plant.SetMaxProduction(10);
    // A minimum above the maximum of 10 is lowered to it, and the later maximum of 3 is raised to
    // that minimum.
    plant.SetMinProduction(12);
    plant.SetMaxProduction(3);
    EXPECT_EQ(plant.MinProduction(), 10);
    EXPECT_EQ(plant.MaxProduction(), 10);

    CableDefinition tower;
    tower.SetType(EntityTypes::LargeHouse);
    link.SetType(EntityType::PRODUCER);
    // The size is taken over from LargeHouse but the kind stays a tower.
    EXPECT_EQ(tower.Type(), EntityTypes::LargeTower);
    EXPECT_EQ(link.Type(), EntityType::SWEDEN);
}

TEST(Definitions, APrototypeFillsOnlyWhatALevelLeftOpenAndACloneHasNoLinks) {
    CableDefinition prototype;
    prototype.SetPrefabName("Tower");
    prototype.SetLocalizedName(5);
    prototype.maxCapacity = 60;
    prototype.overloadDuration = 6;

    CableDefinition open;
    open.SetLocalizedName(7);
    open.FillDefaultValues(prototype);
    EXPECT_EQ(open.PrefabName(), "Tower");
    // The name comes from the prototype even though 7 was set before, and the capacity below stays
    // at 30.03 instead of taking the prototype's 60.
    EXPECT_EQ(open.LocalizedName(), 5);
    EXPECT_EQ(open.overloadDuration, 6);
    EXPECT_EQ(open.maxCapacity, 30.03f);

    CableDefinition own;
    own.overloadDuration = 2;
    own.Connections()[0] = Point::up;
    own.FillDefaultValues(prototype);
    const auto clone = std::static_pointer_cast<CableDefinition>(own.Clone());
    EXPECT_EQ(clone->overloadDuration, 2);
    EXPECT_EQ(clone->ConnectionCount(), 0);
}

}  // namespace
}  // namespace Corvane
