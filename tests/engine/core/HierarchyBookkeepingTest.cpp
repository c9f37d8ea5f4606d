// What the engine keeps instead of recomputing (active state down the tree, children's places, each
// owner's delayed calls, the last search over every object) reads the same as the plain walk would,
// and keeps the documented orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Overrides no hook, so it serves as a bare owner for delayed calls, as something to search for,
// and as the component that has no steps.
class Idle : public Component {};

class DestroyTrace : public Component {
public:
    // Only the address of the vector is kept, so the vector has to live for as long as a destroy
    // hook can still write to it.
    explicit DestroyTrace(std::vector<std::string>& trace) : trace_(&trace) {}
    void OnDestroy() override {
        const Transform* parent = GetTransform().Parent();
        // The child count is read inside the hook, so it shows whether this object is still
        // attached: the first of three children to go writes "of 3". A root has no parent and
        // writes its name alone.
        trace_->push_back(GetGameObject().Name() + (parent ? " of " + std::to_string(parent->ChildCount()) : ""));
    }

private:
    std::vector<std::string>* trace_;
};

// Steps only (0), late steps only (1), or both (2), each traced with its name.
class Stepper : public Component {
public:
    Stepper(std::vector<std::string>& trace, int kind) : trace_(&trace), kind_(kind) {}
    void Start() override { trace_->push_back(GetGameObject().Name() + ".start"); }
    void Update() override {
        // Kinds without this hook fall through to the base version and leave no entry, behaving
        // like a component that never overrode it.
        if (kind_ == 1) return Component::Update();
        trace_->push_back(GetGameObject().Name() + ".update");
    }
    void LateUpdate() override {
        if (kind_ == 0) return Component::LateUpdate();
        trace_->push_back(GetGameObject().Name() + ".late");
    }

private:
    std::vector<std::string>* trace_;
    int kind_;
};

// The answer by walking the parents, as it is defined.
bool WalkedActive(const GameObject& object) {
    // The walk begins at the object itself, so its own switch counts as well as those of its
    // ancestors. It keeps no state, which makes it the reference for the engine's stored answer.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (!t->GetGameObject().ActiveSelf()) return false;
    }
    return true;
}

// Reads the names in the order Children() gives them, so comparing the result checks both who is
// left and the sibling order.
std::vector<std::string> Names(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.Children()) names.push_back(child->GetGameObject().Name());
    return names;
}

struct Tree {
    // Members are initialised in the order they are declared, so the engine has to come first and
    // each parent before the children that take its transform.
    Engine engine;
    // root > a > b > c, and a second root "other" with a child "leaf".
    GameObject& root = engine.CreateObject("root");
    GameObject& a = engine.CreateObject("a", &root.GetTransform());
    GameObject& b = engine.CreateObject("b", &a.GetTransform());
    GameObject& c = engine.CreateObject("c", &b.GetTransform());
    GameObject& other = engine.CreateObject("other");
    GameObject& leaf = engine.CreateObject("leaf", &other.GetTransform());
    // Lists all six objects, so that a step is also checked on the branches it should not have
    // touched.
    std::vector<GameObject*> All() { return {&root, &a, &b, &c, &other, &leaf}; }
};

TEST(HierarchyBookkeepingTest, ActiveInHierarchyFollowsEverySetActiveAndReparentAtEveryDepth) {
    Tree tree;
    struct Step {
        const char* what;
        std::function<void(Tree&)> change;
    };
    // The steps share one tree and build on each other, so their order matters. With a off,
    // turning c back on must leave c inactive; only turning a on makes it active. With root off,
    // moving b under leaf makes b and c active, and moving b back under a makes them inactive
    // again.
    const std::vector<Step> steps = {
        {"deepest off", [](Tree& t) { t.c.SetActive(false); }},
        {"middle off above an inactive one", [](Tree& t) { t.a.SetActive(false); }},
        {"deepest back on under an inactive one", [](Tree& t) { t.c.SetActive(true); }},
        {"middle on", [](Tree& t) { t.a.SetActive(true); }},
        {"root off", [](Tree& t) { t.root.SetActive(false); }},
        {"subtree moved out of an inactive root", [](Tree& t) { t.b.GetTransform().SetParent(&t.leaf.GetTransform()); }},
        {"subtree moved under an inactive root", [](Tree& t) { t.b.GetTransform().SetParent(&t.a.GetTransform()); }},
        {"made to a root", [](Tree& t) { t.c.GetTransform().SetParent(nullptr); }},
        {"other root off", [](Tree& t) { t.other.SetActive(false); }},
        {"inactive root moved under an inactive one", [](Tree& t) { t.other.GetTransform().SetParent(&t.c.GetTransform()); }},
        {"both back on", [](Tree& t) {
             // By now other hangs under c, which is an active root, so these two switches make the
             // whole set active again. The refused move that follows would put a below its own
             // child b; were it accepted, the parent walk would circle between the two without
             // end.
             t.root.SetActive(true);
             t.other.SetActive(true);
         }},
        {"branch moved under its own descendant (refused)", [](Tree& t) { t.a.GetTransform().SetParent(&t.b.GetTransform()); }},
    };
    for (const Step& step : steps) {
        step.change(tree);
        // Every object is compared after every step, so a stored flag left stale by one change is
        // reported under the name of that change.
        for (const GameObject* object : tree.All()) {
            EXPECT_EQ(object->ActiveInHierarchy(), WalkedActive(*object)) << step.what << ": " << object->Name();
        }
    }
    // Made under an inactive parent, an object starts inactive in the hierarchy.
    tree.a.SetActive(false);
    // No SetActive call ever touches this object itself: its state comes from a, two levels up,
    // first at creation and then when a is turned on.
    GameObject& late = tree.engine.CreateObject("late", &tree.b.GetTransform());
    EXPECT_FALSE(late.ActiveInHierarchy());
    tree.a.SetActive(true);
    EXPECT_TRUE(late.ActiveInHierarchy());
    // Destroyed, it reads inactive.
    tree.engine.DestroyImmediate(tree.b);
    EXPECT_FALSE(late.IsAlive());
}

TEST(HierarchyBookkeepingTest, ChildrenGoneInAnyOrderLeaveTheRestInSiblingOrder) {
    const int count = 40;
    for (const char* order : {"creation", "reverse", "shuffled"}) {
        Engine engine;
        GameObject& parent = engine.CreateObject("parent");
        std::vector<GameObject*> children;
        for (int i = 0; i < count; ++i) children.push_back(&engine.CreateObject(std::to_string(i), &parent.GetTransform()));
        std::vector<GameObject*> doomed;
        // The even-numbered children go and the odd ones stay, so each removal leaves a gap
        // between survivors. With 40 children, 20 remain.
        for (int i = 0; i < count; i += 2) doomed.push_back(children[static_cast<std::size_t>(i)]);
        if (std::string(order) == "reverse") std::reverse(doomed.begin(), doomed.end());
        // The fixed seed gives the generator the same sequence on each run, so a failure can be
        // repeated.
        if (std::string(order) == "shuffled") std::shuffle(doomed.begin(), doomed.end(), std::mt19937(7));
        // Destroy only queues the child; the list closes up during the Step below, with all twenty
        // removals falling in one frame.
        for (GameObject* child : doomed) engine.Destroy(*child);
        engine.Step();
        std::vector<std::string> expected;
        for (int i = 1; i < count; i += 2) expected.push_back(std::to_string(i));
        EXPECT_EQ(Names(parent.GetTransform()), expected) << order;
        // The survivors begin 1, 3, 5, so child 5 now sits at index 2 although it was created at
        // index 5. A place kept from before the removals would show here.
        EXPECT_EQ(children[5]->GetTransform().GetSiblingIndex(), 2) << order;
        // Moving and placing still work on the closed-up list.
        children[1]->GetTransform().SetAsLastSibling();
        EXPECT_EQ(parent.GetTransform().GetChild(0)->GetGameObject().Name(), "3") << order;
        // The list now reads 3, 5, 7 and so on up to 39, then 1, which puts child 1 at index 19 of
        // 20.
        EXPECT_EQ(children[1]->GetTransform().GetSiblingIndex(), count / 2 - 1) << order;
        // Leaving the parent drops the count from 20 to 19 and makes the child unfindable by name
        // under it. Coming back appends it behind child 1, at index 19, rather than at its former
        // place.
        children[7]->GetTransform().SetParent(nullptr);
        EXPECT_EQ(parent.GetTransform().ChildCount(), count / 2 - 1) << order;
        EXPECT_EQ(parent.GetTransform().Find("7"), nullptr) << order;
        children[7]->GetTransform().SetParent(&parent.GetTransform());
        EXPECT_EQ(children[7]->GetTransform().GetSiblingIndex(), count / 2 - 1) << order;
    }
}

TEST(HierarchyBookkeepingTest, DestroyingAParentTakesItsChildrenInSiblingOrderEachSeeingTheOnesLeft) {
    Engine engine;
    std::vector<std::string> trace;
    GameObject& parent = engine.CreateObject("parent");
    parent.AddComponent<DestroyTrace>(trace);
    for (const char* name : {"x", "y", "z"}) engine.CreateObject(name, &parent.GetTransform()).AddComponent<DestroyTrace>(trace);
    parent.GetTransform().GetChild(2)->SetAsFirstSibling();  // z, x, y
    // The children go before the parent's own hook runs, which is why "parent" comes last in the
    // trace. Having no parent of its own, it carries no count.
    engine.Destroy(parent);
    engine.Step();
    // Each child's hook runs while it is still attached, after the siblings before it went.
    EXPECT_EQ(trace, (std::vector<std::string>{"z of 3", "x of 2", "y of 1", "parent"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(HierarchyBookkeepingTest, StepsAndStartsKeepCreationOrderWhileComponentsWithoutStepsAreLeftOut) {
    Engine engine;
    std::vector<std::string> trace;
    GameObject& hidden = engine.CreateObject("hidden");
    // Turned off before its component is added, so the first frame must neither start nor step it,
    // though it was created first.
    hidden.SetActive(false);
    hidden.AddComponent<Stepper>(trace, 2);
    engine.CreateObject("both").AddComponent<Stepper>(trace, 2);
    engine.CreateObject("idle").AddComponent<Idle>();
    auto& lateOnly = engine.CreateObject("lateOnly").AddComponent<Stepper>(trace, 1);
    engine.CreateObject("stepOnly").AddComponent<Stepper>(trace, 0);
    // All starts come before the first update, and all updates before the first late step. "idle"
    // leaves nothing in the trace, and each one-sided Stepper appears only in its own phase.
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"both.start", "lateOnly.start", "stepOnly.start", "both.update",
                                               "stepOnly.update", "both.late", "lateOnly.late"}));
    // Off and on again, and one made later, each steps in creation order; the hidden one starts first.
    lateOnly.SetEnabled(false);
    engine.Step();
    lateOnly.SetEnabled(true);
    engine.CreateObject("new").AddComponent<Stepper>(trace, 2);
    hidden.SetActive(true);
    // Drops what the second frame wrote while lateOnly was off; only the third frame is compared.
    trace.clear();
    // lateOnly is not started a second time, and after being switched back on it takes its old
    // place ahead of "new" instead of going to the end. "hidden" gets its delayed start and steps
    // first, by its creation.
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"hidden.start", "new.start", "hidden.update", "both.update",
                                               "stepOnly.update", "new.update", "hidden.late", "both.late",
                                               "lateOnly.late", "new.late"}));
}

TEST(HierarchyBookkeepingTest, ManyCallsOfOneOwnerDueInOneFrameRunInSchedulingOrder) {
    Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Idle>();
    auto& other = engine.CreateObject("other").AddComponent<Idle>();
    std::vector<int> ran;
    std::vector<float> delays;
    // The delays run from 0 to 0.016 and are then shuffled, so due times and scheduling order
    // disagree.
    for (int i = 0; i < 200; ++i) delays.push_back(0.001f * static_cast<float>(i % 17));
    std::shuffle(delays.begin(), delays.end(), std::mt19937(3));
    for (int i = 0; i < 200; ++i) {
        // Every third call belongs to the other owner, which interleaves the two: keeping calls
        // per owner must not group them when they run.
        engine.ScheduleCall(i % 3 == 0 ? other : owner, delays[static_cast<std::size_t>(i)], [&ran, i] { ran.push_back(i); });
    }
    engine.ScheduleCall(owner, 1.0f, [&ran] { ran.push_back(-1); });
    // One step of 0.1 makes all 200 short calls due together. They must run as they were
    // scheduled, not by due time: a call with a delay of 0.016 still goes ahead of a
    // later-scheduled one with 0. The call at 1.0 is not due yet.
    engine.Step(0.1f);
    std::vector<int> expected(200);
    for (int i = 0; i < 200; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(ran, expected);
    // The owner's later call is still held, and goes with the owner.
    engine.DestroyImmediate(owner.GetGameObject());
    // The clock passes 1.0 here, so the held call would have added a 201st entry had it outlived
    // its owner.
    engine.Step(2.0f);
    EXPECT_EQ(ran.size(), 200u);
}

TEST(HierarchyBookkeepingTest, AnOwnerDestroyedByOneOfItsDueCallsDropsTheRest) {
    Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Idle>();
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        // All five calls fall due in the same step. The third destroys their owner while the
        // engine is still working through them, so calls 3 and 4 must be dropped although they
        // were already due.
        engine.ScheduleCall(owner, 0.01f, [&, i] {
            ran.push_back(i);
            if (i == 2) engine.DestroyImmediate(owner.GetGameObject());
        });
    }
    engine.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

// Names the object behind each found component, in the order the search returned them.
std::vector<std::string> OwnersFound(const Engine& engine, bool includeInactive) {
    std::vector<std::string> names;
    for (const Idle* idle : engine.FindAll<Idle>(includeInactive)) names.push_back(idle->GetGameObject().Name());
    return names;
}

// A search kept between changes is searched again after each kind of change, in creation order.
TEST(HierarchyBookkeepingTest, FindAllFollowsEveryChangeOfTheObjects) {
    Engine engine;
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Idle>();
    GameObject& b = engine.CreateObject("b");
    b.AddComponent<Idle>();
    // Created between b and c but given its Idle only later. It is then found ahead of c, so
    // results follow the creation of the objects, not of the components.
    GameObject& holder = engine.CreateObject("holder");
    GameObject& c = engine.CreateObject("c");
    c.AddComponent<Idle>();
    struct Case {
        // After the change is made, "active" is what a search without inactive objects must find,
        // and "all" is what one including them must find.
        std::string change;
        std::function<void()> make;
        std::vector<std::string> active;
        std::vector<std::string> all;
    };
    // The cases run on the same objects in sequence, each starting from what the last one left.
    // The first changes nothing, so that a search result exists before the first real change has
    // to replace it.
    const std::vector<Case> cases{
        {"nothing", [] {}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a hidden", [&] { a.SetActive(false); }, {"b", "c"}, {"a", "b", "c"}},
        {"a shown", [&] { a.SetActive(true); }, {"a", "b", "c"}, {"a", "b", "c"}},
        {"c moved under a hidden holder",
         [&] {
             // c stays switched on itself and is hidden only through its new parent, so the search
             // must notice a change of parent as well as of the active switch.
             holder.SetActive(false);
             c.GetTransform().SetParent(&holder.GetTransform());
         },
         {"a", "b"},
         {"a", "b", "c"}},
        {"the holder shown", [&] { holder.SetActive(true); }, {"a", "b", "c"}, {"a", "b", "c"}},
        {"one added to the holder", [&] { holder.AddComponent<Idle>(); }, {"a", "b", "holder", "c"},
         {"a", "b", "holder", "c"}},
        {"b's destroyed at the frame's end",
         [&] {
             // Only the component goes; the object b stays without it. The Step is needed because
             // the removal is deferred.
             engine.Destroy(*b.GetComponent<Idle>());
             engine.Step();
         },
         {"a", "holder", "c"},
         {"a", "holder", "c"}},
        {"a destroyed at once", [&] { engine.DestroyImmediate(a); }, {"holder", "c"}, {"holder", "c"}},
        {"the holder destroyed with c at the frame's end",
         [&] {
             // c is a child of the holder by now and goes with it, which leaves both searches
             // empty.
             engine.Destroy(holder);
             engine.Step();
         },
         {},
         {}},
        {"a new object", [&] { engine.CreateObject("d").AddComponent<Idle>(); }, {"d"}, {"d"}},
    };
    for (const Case& test : cases) {
        test.make();
        // Both kinds of search run after each change, so a result kept for one kind must not be
        // handed out for the other.
        EXPECT_EQ(OwnersFound(engine, false), test.active) << test.change;
        EXPECT_EQ(OwnersFound(engine, true), test.all) << test.change;
    }
}

}  // namespace
}  // namespace engine
