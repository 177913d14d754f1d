#pragma once
// The game's content: the type registry and the asset store over the content folder.
//
//   engine::Content content("content");          // one per run, made at start-up
//   RegisterGameTypes(content.types);            // every module's table, before any file is read
//   auto catalogue = content.assets.Load<Abilities::Items::AbilitiesProvider>("abilities/catalogue.json");
//
// Content::Get() is the one made last and still alive (like Engine::Get()); copies and scene loads
// use its registry.
#include <filesystem>
#include <memory>

#include "engine/content/AssetStore.h"
#include "engine/content/FileSource.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

class Content {
public:
    explicit Content(std::filesystem::path folder);
    explicit Content(std::shared_ptr<const FileSource> files);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    static Content* Current();
    static Content& Get();

    TypeRegistry types;
    AssetStore assets;

private:
    Content* previous = nullptr;
};

}  // namespace engine
