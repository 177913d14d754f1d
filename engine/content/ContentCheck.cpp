#include "engine/content/ContentCheck.h"

#include <algorithm>

#include "engine/content/AssetStore.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

CheckReport CheckAllFiles(AssetStore& assets, const std::vector<std::string>& elsewhere) {
    CheckReport report;
    for (const std::string& path : assets.Files().List()) {
        const std::size_t dot = path.rfind('.');
        const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);
        if (extension != ".json" && !assets.Types().FindLoader(extension)) continue;
        // Recordings of play ("*.replay.json") sit beside the rooms they win but are not content.
        if (path.ends_with(".replay.json")) continue;
        if (std::find(elsewhere.begin(), elsewhere.end(), path) != elsewhere.end()) continue;
        ++report.filesChecked;
        // A file used by another is loaded with it and keeps its own errors, so each shows up once.
        const AssetStore::Result result = assets.LoadAny(path);
        report.errors.insert(report.errors.end(), result.errors->begin(), result.errors->end());
    }
    return report;
}

}  // namespace engine
