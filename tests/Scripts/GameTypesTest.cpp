/*
 * Fills a type registry through app::RegisterAllTypes, then checks that the injector's module is
 * among its modules, that full names are unique and that two types can be found by name.
 */
#include "Scripts/GameTypes.h"

#include <gtest/gtest.h>

#include <set>

#include "Frameworks/njector/Injector.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"

namespace {

TEST(GameTypes, RegistersUniqueNamesInTheModuleTheInjectorWalks) {
    engine::Content content{std::filesystem::temp_directory_path()};
    app::RegisterAllTypes(content.types);
    const auto& modules = content.types.Modules();
    EXPECT_NE(std::find(modules.begin(), modules.end(), njector::Injector::GameModule), modules.end());
    // Inserting a name already in the set reports false, which exposes a duplicate.
    std::set<std::string> names;
    for (const engine::TypeInfo* type : content.types.Types())
        EXPECT_TRUE(names.insert(type->FullName()).second) << type->FullName();
    EXPECT_NE(content.types.Find("MasterInjector"), nullptr);
    EXPECT_NE(content.types.Find("GamePipelineHandler"), nullptr);
}

}  // namespace
