/*
 * Gives each test a private copy of the fixture files, a content store over it with the engine's
 * types registered, and helpers that load templates or copy them into a running scene. Loading
 * problems become test failures, while the scene helpers throw, as they return references and have
 * no null to give back.
 */
#include "tests/engine/types/TypesFixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/types/EngineTypes.h"

namespace engine::typestest {

namespace fs = std::filesystem;

ContentFolder::ContentFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    static int made = 0;  // a test may use more than one
    // Process id, counter and test name keep parallel runs and several folders in one test apart:
    // the first folder of process 4242 starts with "sawrooms-types-4242-1-". Outside a running
    // test there is no test info, hence the fallback.
    path = fs::temp_directory_path() /
           ("sawrooms-types-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + "-" +
            (test ? test->test_suite_name() + std::string(".") + test->name() : "outside"));
    // A leftover folder of the same name would make the copy fail on files that already exist.
    fs::remove_all(path);
    fs::copy(SAWROOMS_TYPES_FIXTURES, path, fs::copy_options::recursive);
}

ContentFolder::~ContentFolder() {
    // With an error code the removal reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void ContentFolder::Write(const std::string& relative, const std::string& text) const {
    const fs::path file = path / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on file before a
    // caller loads it.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ContentFolder::Read(const std::string& relative) const {
    std::ifstream in(path / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ContentFolder::ReadJson(const std::string& relative) const {
    return Json::parse(Read(relative), nullptr, true, /*ignore_comments=*/true);
}

EngineContent::EngineContent() {
    RegisterEngineTypes(content.types);
    content.assets.SetLogErrors(false);  // the tests read the errors from the results
}

const SceneObject* EngineContent::Template(const std::string& path) {
    AssetStore::Result result = content.assets.LoadAny(path);
    for (const ContentError& e : *result.errors) ADD_FAILURE() << e.ToString();
    const auto* templ = dynamic_cast<const engine::Template*>(result.asset.get());
    if (!templ) ADD_FAILURE() << path << " is not a template";
    return templ ? &templ->Root() : nullptr;
}

SceneObject& EngineScene::Everything() {
    const SceneObject* root = Template("everything.json");
    if (!root) throw std::runtime_error("everything.json does not load");
    SceneObject* copy = CreateCopy(content.types, *root);
    if (!copy) throw std::runtime_error("everything.json cannot be copied");
    runner.RunFrames(1);
    return *copy;
}

SceneObject& EngineScene::At(SceneObject& root, const std::string& path) {
    Transform* t = path == "." ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no object at " + path);
    return t->Object();
}

}  // namespace engine::typestest
