/*
 * Registers the load screen and the game pipeline handler with their fields, and gives the handler
 * its injection step.
 */
#include "Scripts/PipelineTypes.h"

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/GamePipelineHandler.h"
#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/PlayerCharacter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

void RegisterPipelineTypes(engine::TypeRegistry& types) {
    types.Component<InterLevelLoadScreen>("InterLevelLoadScreen")
        .Field("canvasGroup", &InterLevelLoadScreen::canvasGroup).Required()
        .Field("fadeTime", &InterLevelLoadScreen::fadeTime);
    // The registration is kept in a variable because the inject operation below is attached to it.
    // `biomeText` is the one field here not marked required. LoadNextLevel is an action, so
    // content can call it by name.
    auto pipeline = types.Component<GamePipelineHandler>("GamePipelineHandler")
                        .Field("playerCharacter", &GamePipelineHandler::playerCharacter).Required()
                        .Field("loadScreen", &GamePipelineHandler::loadScreen).Required()
                        .Field("levelText", &GamePipelineHandler::levelText).Required()
                        .Field("levelPlaceholder", &GamePipelineHandler::levelPlaceholder).Required()
                        .Field("biomeText", &GamePipelineHandler::biomeText)
                        .Action("LoadNextLevel", &GamePipelineHandler::LoadNextLevel);
    njector::AddInjectOperation(pipeline, &GamePipelineHandler::Inject);
}
