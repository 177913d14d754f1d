/*
 * Runs the check of a whole content folder over two fixture folders on disk, one with known errors
 * and one without, and compares the reports with what is expected. Check builds a new Content on
 * each call, so nothing loaded from one folder can affect the other.
 */
#include "engine/content/ContentCheck.h"

#include <gtest/gtest.h>

#include "tests/engine/content/TestTypes.h"
#include "engine/content/Content.h"

namespace contenttest {
namespace {

CheckReport Check(const std::string& folder) {
    Content content(FixturesDir() + "/" + folder);
    RegisterTestTypes(content.types);
    content.assets.SetLogErrors(false);
    return CheckAllFiles(content.assets);
}

TEST(ContentCheck, ReportsEveryErrorOfEveryFileOnce) {
    const CheckReport report = Check("bad");
    EXPECT_EQ(report.filesChecked, 5);  // readme.txt has no loader and is not content
    struct Expected {
        const char* file;
        const char* object;
        const char* field;
        const char* message;
    };
    // The order counts, as the report is compared index by index. The two errors of typo.json are
    // listed under that file, and the file that uses it gets a single "has errors" entry.
    const Expected expected[] = {
        {"broken.json", "", "", "not valid JSON: parse error at line 1, column 33"},
        {"empty.icon", "", "", "the icon file is empty (as test.Icon)"},
        {"saws/typo.json", "Typo", "test.Blade.raduis",
         "unknown field of test.Blade (did you mean 'radius'?)"},
        {"saws/typo.json", "Typo", "test.Blade.dirt", "expected an object path, got a number 3"},
        {"uses-typo.json", "Room/Saw", "instance", "asset 'saws/typo.json' has errors"},
        {"uses-typo.json", "Room/Gate", "test.Ring.spawn", "asset 'saws/gone.json' does not exist"},
    };
    ASSERT_EQ(report.errors.size(), std::size(expected));
    for (std::size_t i = 0; i < report.errors.size(); ++i) {
        const ContentError& e = report.errors[i];
        SCOPED_TRACE(e.ToString());
        EXPECT_EQ(e.file, expected[i].file);
        EXPECT_EQ(e.object, expected[i].object);
        EXPECT_EQ(e.field, expected[i].field);
        // rfind from position 0 matches at the start or not at all, so the parser's own wording
        // may follow the expected text.
        EXPECT_EQ(e.message.rfind(expected[i].message, 0), 0u);
    }
}

TEST(ContentCheck, AFolderOfGoodFilesHasNoErrors) {
    const CheckReport report = Check("good");
    EXPECT_EQ(report.filesChecked, 10);
    // Adding a failure per error prints them, where a bare count would not say what is wrong.
    for (const ContentError& e : report.errors) ADD_FAILURE() << e.ToString();
}

}  // namespace
}  // namespace contenttest
