/*
 * Checks how objects in a scene receive their dependencies: setups put instances into the
 * injector's map, then a pass over the scene hands them to components through the inject
 * operations registered for their types. The small components here record what they were given,
 * and a global journal keeps the order in which setups and receivers ran. Bindings and cached
 * types live in the injector, beyond any one test, so the fixture resets it on both sides of a
 * test and registers the types before anything is bound or injected.
 */
#include "Frameworks/njector/Injector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Frameworks/njector/AutoInjectTarget.h"
#include "Frameworks/njector/BaseInjectorSetup.h"
#include "Frameworks/njector/InjectionRunner.h"
#include "Frameworks/njector/NjectorTypes.h"
#include "engine/content/Content.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"

using namespace njector;

namespace game_test {

struct Wallet {
    int coins = 0;
};
// The missing-type error spells this class with its namespace, as game_test.ILoader, so moving or
// renaming it changes the text one test expects.
struct ILoader {
    virtual ~ILoader() = default;
};
struct Loader : ILoader {};

std::vector<std::string> journal;

class WalletSetup : public BaseInjectorSetup {
public:
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    int runs = 0;

protected:
    // A later run binds over what the map holds for Wallet, which is how a setup that runs again
    // can take over from one that ran after it.
    void BuildSetup() override {
        ++runs;
        journal.push_back("setup " + Object().Name());
        Injector::Bind<Wallet>(wallet);
    }
};

class Receiver : public engine::Component {
public:
    Wallet* wallet = nullptr;
    // Counts deliveries, since a repeated one with the same wallet would leave the pointer
    // unchanged.
    int calls = 0;
    void Inject(Wallet* w) {
        wallet = w;
        ++calls;
        journal.push_back("inject " + Object().Name());
    }
};

// Its three operations take different parameters, so a failed lookup for one can be told apart
// from the others being called.
class Overloaded : public engine::Component {
public:
    Wallet* wallet = nullptr;
    ILoader* loader = nullptr;
    int empties = 0;
    void Inject(Wallet* w) { wallet = w; }
    void InjectLoader(ILoader* l) { loader = l; }
    void InjectNothing() { ++empties; }
};

class DerivedReceiver : public Receiver {
public:
    int ownCalls = 0;
    void InjectMore(Wallet*) { ++ownCalls; }
};

class Plain : public engine::Component {};

// Written on a worker thread, read on the main one.
class AsyncReceiver : public engine::Component {
public:
    std::atomic<Wallet*> wallet{nullptr};
    void Inject(Wallet* w) { wallet = w; }
};

// DerivedReceiver registers just InjectMore and gets Inject through Base<Receiver>. WalletSetup
// and Plain have no inject operation, which leaves Receiver, Overloaded, DerivedReceiver and
// AsyncReceiver as the four types the cache test counts.
void RegisterTypes(engine::TypeRegistry& types) {
    types.BeginModule(Injector::GameModule);
    types.Component<WalletSetup>("Test.WalletSetup").Base<BaseInjectorSetup>();
    auto receiver = types.Component<Receiver>("Test.Receiver");
    AddInjectOperation(receiver, &Receiver::Inject);
    auto overloaded = types.Component<Overloaded>("Test.Overloaded");
    AddInjectOperation(overloaded, &Overloaded::Inject);
    AddInjectOperation(overloaded, &Overloaded::InjectLoader);
    AddInjectOperation(overloaded, &Overloaded::InjectNothing);
    auto derived = types.Component<DerivedReceiver>("Test.DerivedReceiver").Base<Receiver>();
    AddInjectOperation(derived, &DerivedReceiver::InjectMore);
    types.Component<Plain>("Test.Plain");
    auto async = types.Component<AsyncReceiver>("Test.AsyncReceiver");
    AddInjectOperation(async, &AsyncReceiver::Inject);
}

}  // namespace game_test

using namespace game_test;

namespace {

class InjectorTest : public ::testing::Test {
protected:
    InjectorTest() {
        Injector::ResetForTests();
        journal.clear();
        njector::RegisterTypes(content.types);
        game_test::RegisterTypes(content.types);
    }
    ~InjectorTest() override { Injector::ResetForTests(); }

    engine::Content content{std::filesystem::temp_directory_path()};
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    // A reference into runner's engine, so it must stay declared after runner.
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
};

TEST_F(InjectorTest, ScenePassRunsActiveSetupsFirstThenInjectsInactiveComponentsToo) {
    // Built detached so that the runner's creation callback sees the whole scene.
    auto root = engine::SceneObject::CreateDetached("Root");
    engine::Transform& rootT = root->GetTransform();
    // This receiver stands before the setups among the children, so plain child order would inject
    // it before a wallet was bound.
    rootT.AdoptChild(engine::SceneObject::CreateDetached("Receiver")).Add<Receiver>();
    auto& hiddenSetupObject = rootT.AdoptChild(engine::SceneObject::CreateDetached("HiddenSetup"));
    auto& hiddenSetup = hiddenSetupObject.Add<WalletSetup>();
    hiddenSetupObject.Activate(false);
    auto& setup = rootT.AdoptChild(engine::SceneObject::CreateDetached("Setup")).Add<WalletSetup>();
    auto& hiddenReceiverObject = rootT.AdoptChild(engine::SceneObject::CreateDetached("HiddenReceiver"));
    auto& hiddenReceiver = hiddenReceiverObject.Add<Receiver>();
    hiddenReceiverObject.Activate(false);
    root->Add<InjectionRunner>();

    // Adoption sets off the pass through the InjectionRunner on the root; the test itself does not
    // call InjectAll.
    scene.Adopt(std::move(root));

    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[njector] Starting injection for Game"));
    EXPECT_EQ(hiddenSetup.runs, 0) << "a setup on an inactive object is not run";
    EXPECT_EQ(journal, (std::vector<std::string>{"setup Setup", "inject Receiver", "inject HiddenReceiver"}));
    EXPECT_EQ(hiddenReceiver.wallet, setup.wallet.get());
}

TEST_F(InjectorTest, TheLaterSetupWinsAndASetupRunsOnceUnlessMultiInjectionIsOn) {
    auto& first = scene.CreateObject("First").Add<WalletSetup>();
    auto& second = scene.CreateObject("Second").Add<WalletSetup>();
    auto& receiver = scene.CreateObject("R").Add<Receiver>();
    // First binds its wallet, then Second binds over it, so the receiver ends with Second's.
    Injector::InjectAll(scene);
    EXPECT_EQ(receiver.wallet, second.wallet.get());

    first.allowMultiInjection = true;
    Injector::InjectAll(scene);
    EXPECT_EQ(first.runs, 2);
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(receiver.wallet, first.wallet.get()) << "only the first ran again, so its binding stands";
}

TEST_F(InjectorTest, EveryInjectOperationIsCalledAndLookupIsByExactType) {
    auto wallet = std::make_shared<Wallet>();
    Loader loader;
    Injector::Bind<Wallet>(wallet);
    Injector::Bind<Loader>(&loader);  // only under its own class
    auto& o = scene.CreateObject("O").Add<Overloaded>();
    // Wallet is found but ILoader is not: Loader derives from it, yet the map goes by the class
    // named in Bind.
    Injector::InjectAll(scene);
    EXPECT_EQ(o.wallet, wallet.get());
    EXPECT_EQ(o.loader, nullptr);
    EXPECT_EQ(o.empties, 1) << "an operation without parameters is called too";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No type game_test.ILoader in dependency map!"));

    // The second type argument is the key, so the same object can now be found as ILoader.
    Injector::Bind<Loader, ILoader>(&loader);
    Injector::InjectAll(scene);
    EXPECT_EQ(o.loader, static_cast<ILoader*>(&loader));
}

TEST_F(InjectorTest, ADerivedComponentIsReachedOnceAsItsBaseAndOnceAsItself) {
    Injector::Bind<Wallet>(std::make_shared<Wallet>());
    auto& d = scene.CreateObject("D").Add<DerivedReceiver>();
    Injector::InjectAll(scene);
    EXPECT_EQ(d.calls, 2) << "as Receiver, then as DerivedReceiver (which has Receiver's operation too)";
    EXPECT_EQ(d.ownCalls, 1);
}

TEST_F(InjectorTest, InjectToSceneObjectUsesEachComponentsExactClassAndIgnoresOthersSilently) {
    Injector::Bind<Wallet>(std::make_shared<Wallet>());
    auto detached = engine::SceneObject::CreateDetached("FromTemplate");
    auto& d = detached->Add<DerivedReceiver>();
    detached->Add<Plain>();
    detached->Add<AutoInjectTarget>();
    log.Clear();
    // AutoInjectTarget injects its object as it enters the scene. The reference d stays usable,
    // since the move passes on ownership without relocating the component.
    scene.Adopt(std::move(detached));
    EXPECT_EQ(d.calls, 1) << "once, through its own class";
    EXPECT_EQ(d.ownCalls, 1);

    auto& plainOnly = scene.CreateObject("P");
    plainOnly.Add<Plain>();
    log.Clear();
    // A component with no inject operation is not an error, unlike a missing binding, so nothing
    // is logged.
    Injector::InjectToSceneObject(plainOnly, false);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(InjectorTest, AsyncInjectionRunsOnAWorkerThread) {
    auto wallet = std::make_shared<Wallet>();
    Injector::Bind<Wallet>(wallet);
    Injector::CachedTypes();  // as after the game scene's pass: the cache is built
    auto detached = engine::SceneObject::CreateDetached("Async");
    auto& receiver = detached->Add<AsyncReceiver>();
    detached->Add<AutoInjectTarget>().async = true;
    scene.Adopt(std::move(detached));
    // Polls for about two seconds at most (400 x 5 ms) and leaves early once the worker has stored
    // the pointer.
    for (int i = 0; i < 400 && !receiver.wallet; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(receiver.wallet.load(), wallet.get());
}

TEST_F(InjectorTest, ModulesAddedAfterTheCacheIsBuiltHaveNoEffect) {
    EXPECT_EQ(Injector::CachedTypes().size(), 4u) << "the game module's four types with an Inject operation";
    // The list was fixed by the call above, so a module named now adds nothing to it.
    Injector::AddAssemblies({"njector"});
    EXPECT_EQ(Injector::CachedTypes().size(), 4u);
}

}  // namespace
