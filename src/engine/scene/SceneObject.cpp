/*
 * Creates, links, moves and dooms the nodes of the scene tree. Create hands each new object to the
 * World, which owns it; the parent and child links are plain pointers that Link and Unlink keep in
 * step. A change of place marks cached matrices as stale, while a change of activity is first
 * marked through the branch and then passed on to the components. Instantiate builds inside
 * World::BuildWhole, so the callbacks of the new components wait until the object is complete.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(Key) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    // Adopt fills in `scene`, which Link needs to find the root list when there is no parent.
    // MarkActivity comes after Link because it reads the parent: under an inactive parent the new
    // object turns inactive as well.
    SceneObject& object = World::Get().Adopt(std::make_unique<SceneObject>(Key{}));
    object.name = std::move(name);
    object.Link(parent);
    object.MarkActivity();
    return object;
}

SceneObject& SceneObject::Instantiate(const Template& recipe, SceneObject* parent,
                                      const std::function<void(SceneObject&)>& prepare) {
    SceneObject* object = nullptr;
    World::Get().BuildWhole([&] {
        object = &Create(recipe.name, parent);
        // The object keeps its own copy of the recipe so that Clone can build it again. If
        // building throws, BuildWhole passes the exception on and the return below is not reached.
        object->origin = std::make_unique<Template>(recipe);
        if (recipe) recipe.build(*object);
        if (prepare) prepare(*object);
    });
    return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
    SceneObject& child = Create(std::move(childName), this);
    child.layer = layer;
    child.SetLocalPosition(position);
    return child;
}

// Works from the recipe and not from the current state, so a later renaming or children added
// since are not carried over. The clone has no parent even if the source has one, which is why
// position and rotation are copied as world values.
SceneObject& SceneObject::Clone() const {
    return Instantiate(origin ? *origin : Template{name, {}}, nullptr, [this](SceneObject& clone) {
        clone.layer = layer;
        clone.SetPosition(Position());
        clone.SetRotation(Rotation());
        clone.SetLocalScale(LocalScale());
    });
}

void SceneObject::Destroy() {
    // The flag makes repeated calls queue the object once, and IsDoomed reports it straight away
    // for the whole branch.
    if (!std::exchange(doomed, true)) World::Get().DestroyLater(*this);
}

void SceneObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (SceneObject* child : children) child->SetLayerRecursively(newLayer);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    UpdateActivity();
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // A loop in the tree would make every walk up through `parent`, such as Path or GetScene,
    // endless.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(name + " cannot be put under itself");
    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // A child's own `scene` may be out of date, so it is looked up through the root before
    // unlinking. Without a new parent, Link then adds the object to the roots of that same scene.
    scene = &GetScene();
    Unlink();
    Link(newParent);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    Notify(&Component::OnParentChanged);
    UpdateActivity();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the erase: with three siblings and index 9, the limit is 2, which
    // puts the object last.
    siblings.insert(siblings.begin() + Clamp(index, 0, int(siblings.size())), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindAmong(children, path);
}

SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return object;
        // Names need not be unique. For "Content/Title", a first "Content" without a "Title" is
        // passed over and the next "Content" is tried.
        if (SceneObject* found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned phases) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.phases = phases;
    added.Refresh();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// Must run before `parent` or `scene` changes, because Siblings picks the list from them.
void SceneObject::Unlink() {
    std::erase(Siblings(), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// The loops below count instead of iterating, because a callback may add components and children.
void SceneObject::Notify(void (Component::*callback)()) {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.created && !component.finished) (component.*callback)();
}

// The whole branch is marked before any callback runs, so that each of them sees the final state.
void SceneObject::UpdateActivity() {
    if (MarkActivity()) RefreshTree();
}

// Sets its own state before visiting the children, since they read it. A branch whose state stays
// the same is not entered: a child switched off by itself remains inactive when its parent is
// switched on, and so does everything below it.
bool SceneObject::MarkActivity() {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return false;
    for (SceneObject* child : children) child->MarkActivity();
    return true;
}

void SceneObject::RefreshComponents() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
}

void SceneObject::RefreshTree() {
    RefreshComponents();
    for (std::size_t i = 0; i < children.size();) {
        SceneObject* child = children[i];
        child->RefreshTree();
        // A callback may have reordered the children. Refreshing one twice does no harm; missing one would.
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

}  // namespace Engine
