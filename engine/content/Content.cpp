/*
 * Tracks the newest Content in one file-wide pointer: each constructor saves the old value in
 * previous, and the destructor puts it back.
 */
#include "engine/content/Content.h"

#include <cassert>

namespace engine {

namespace {
Content* currentContent = nullptr;
}

Content::Content(std::filesystem::path folder)
    : Content(std::make_shared<DirectoryFiles>(std::move(folder))) {}

// types is declared before assets, so it is already constructed when assets receives it.
Content::Content(std::shared_ptr<const FileSource> files)
    : assets(types, std::move(files)), previous(currentContent) {
    currentContent = this;
}

Content::~Content() {
    if (currentContent == this) currentContent = previous;
}

Content* Content::Current() {
    return currentContent;
}

Content& Content::Get() {
    assert(currentContent && "no content is loaded");
    return *currentContent;
}

}  // namespace engine
