/*
 * Gives tests a fixture that registers the core types before the constructor body of a derived
 * fixture runs.
 */
#pragma once

#include "core/CoreTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class CoreTest : public Testing::EngineTest {
protected:
    CoreTest() { RegisterCoreTypes(TypeRegistry::Get()); }
};
