#include "app/ContentCheckRun.h"

#include "app/AllTypes.h"
#include "app/SoundNames.h"
#include "app/StartCheck.h"
#include "engine/audio/SoundTable.h"
#include "engine/content/Content.h"

namespace app {

engine::CheckReport CheckGameContent(const std::filesystem::path& folder) {
    engine::Content content(folder);
    RegisterAllTypes(content.types);
    content.assets.SetLogErrors(false);  // the caller prints them, once each
    // The sound table is no content file: the checker reads it with the sounds it names.
    engine::CheckReport report = engine::CheckAllFiles(content.assets, {engine::SoundTable::FileName});
    const std::vector<engine::ContentError> start = StartProblems(content);
    report.errors.insert(report.errors.end(), start.begin(), start.end());
    // Without a readable table every name would be unknown: its own error says enough.
    const engine::SoundTable sounds = engine::SoundTable::Load(folder);
    if (!sounds.entries.empty()) {
        const std::vector<engine::ContentError> unknown = UnknownSounds(content.assets, sounds);
        report.errors.insert(report.errors.end(), unknown.begin(), unknown.end());
    }
    return report;
}

}  // namespace app
