/*
 * Builds the level map from the atlas: a camera with its backdrop, then the route, the landscape
 * and the sky. RouteBuilder walks the stops in order and links them by events, so that finishing a
 * level or opening a gate opens what follows. It returns the level nodes, from which Frontier
 * picks the place to show when the menu is entered. The components share NodeMap, which must have
 * its camera before the backdrop and the bounds are set up, and MapLife, which carries what is
 * animated.
 */
#include "content/scenes/NodeMapScene.h"

#include "content/map/MapMarkers.h"
#include "content/map/MapScenery.h"
#include "content/map/PowerLine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/Layers.h"
#include "framework/Messenger.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"
#include "presentation/effects/GradientLerp.h"
#include "ui/input/WorldRaycaster.h"
#include "ui/map/MapBounds.h"
#include "ui/map/NodeButtonBehaviour.h"
#include "ui/map/NodeGateBehaviour.h"
#include "ui/map/NodeMap.h"
#include "ui/map/NodeMapCameraFollow.h"
#include "ui/map/NodeMapGates.h"
#include "ui/map/NodeMapPools.h"
#include "ui/map/NodeStarAnim.h"

namespace Corvane::Content {
namespace {

using Kind = Atlas::Stop::Kind;

constexpr int starsPerGate = 10;
constexpr float cameraDistance = 30;
constexpr float markerLift = 0.2f;
// One unit of margin on either side of four worlds laid end to end.
constexpr Bounds strip{{-1, 0, 0}, {4 * Atlas::worldWidth + 1, 0, 0}};

Camera& AddCamera(SceneObject& map) {
    SceneObject& eye = map.AddChild("MapCamera", {0, 0, -cameraDistance});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = MapView::halfHeight;
    camera.nearClipPlane = 1;
    // With the eye at z = -30, the planes at 1 and 60 take in everything from z = -29 to z = 30.
    camera.farClipPlane = 2 * cameraDistance;
    camera.cullingMask = LayerBit(Layers::Map);
    camera.SetEnabled(false);
    eye.AddComponent<WorldRaycaster>();
    eye.AddComponent<ContentBounds>().useCamera = true;

    auto& focus = eye.AddComponent<FocusBounds>();
    focus.extentHorizontal = 0.5f;
    focus.lerpSpeed = Curve::EaseInOut(0, 0, 1, 1);
    return camera;
}

void AddBackdrop(NodeMap& map) {
    constexpr float size = 20 * MapView::halfHeight;
    // A child of the camera, so it moves along with the view, and one unit inside the far plane,
    // so it is not clipped.
    SceneObject& sky = map.cam->Object().AddChild("Backdrop", {0, 0, map.cam->farClipPlane - 1});
    MeshRenderer::Attach(sky, MeshUtils::CreatePlane(size, size, 1, 1, Orientation::Vertical, {0.5f, 0.5f, 0}),
                         Material::Backdrop(Color::White(), Color::White()));

    auto& colors = sky.AddComponent<GradientLerp>();
    // Two equal keys hold a world's colours steady, and the gap to the next world's keys blends
    // them. With four worlds the first holds from 0.05 to 0.2 and the second from 0.3 to 0.45.
    for (float start = 0; const WorldLook& world : WorldLooks()) {
        for (const float position : {start + 0.05f, start + 0.2f}) {
            colors.topGradient.colorKeys.push_back({world.skyTop, position});
            colors.bottomGradient.colorKeys.push_back({world.skyBottom, position});
        }
        start += 1 / float(WorldLooks().size());
    }
    map.onCamPos.Add(&colors, [&colors](float position) { colors.OnCameraMove(position); });
}

NodeMap& AddMapComponents(SceneObject& object) {
    auto& map = object.AddComponent<NodeMap>();
    map.cam = AddCamera(object);
    map.falloff = 0.07f;
    map.camBounds = object.AddComponent<TransformBounds>();
    map.camBounds->target = map.cam->GetComponent<ContentBounds>();
    map.camBounds->useAxis = axisRight;
    map.camBounds->bounds = strip;
    map.camBounds->bounceSpeed = 8;
    SetMapTemplates(object.AddComponent<NodeMapPools>());
    object.AddComponent<NodeMapGates>();

    auto& follow = object.AddComponent<NodeMapCameraFollow>();
    follow.focus = map.cam->GetComponent<FocusBounds>();
    auto& flights = object.AddComponent<NodeStarAnim>();
    flights.animCurve = Curve::EaseInOut(0, 0, 1, 1);
    flights.onGateOpen.Add(&follow, [&follow](const StarAnim& flight) { follow.OnGateOpened(flight); });
    return map;
}

Vec3 MarkerPosition(const Atlas::Stop& stop) {
    return MapView::Project(stop.place, MapView::markerDepth) + axisUp * markerLift;
}

// The wire from one stop to the next, as seen from the first one's marker.
std::vector<Vec3> WirePoints(const Atlas::Stop& from, const Atlas::Stop& to) {
    const auto onTower = [](Vec3 place) { return MapView::Project(TowerTop(place), 0); };
    const auto end = [&](const Atlas::Stop& stop) {
        return stop.kind == Kind::End ? onTower(stop.place) : MarkerPosition(stop);
    };
    std::vector<Vec3> points{end(from)};
    for (const Vec3& pole : from.poles) points.push_back(onTower(pole));
    points.push_back(end(to));
    // The line is hung on the first stop's object, so its points are made relative to that marker.
    // All are put at wireDepth beforehand, to run at one depth whatever their stops have. A stop
    // with two poles gives four points.
    for (Vec3& point : points) point = Vec3{Vec2{point}, MapView::wireDepth} - MarkerPosition(from);
    return points;
}

// Lays the power line stop by stop. Each stop is opened by the one before it, and lights the buildings around it.
class RouteBuilder {
public:
    RouteBuilder(NodeMap& nodeMap, MapLife& mapLife) : map(nodeMap), life(mapLife) {}

    std::vector<NodeButtonBehaviour*> Build() {
        // The last stop only ends a wire and gets no object of its own. Writing `i + 1 <` rather
        // than subtracting from the size also keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < atlas.stops.size(); ++i) {
            const Atlas::Stop& stop = atlas.stops[i];
            const std::vector<Vec3> wire = WirePoints(stop, atlas.stops[i + 1]);
            if (stop.kind == Kind::End) AddSource(stop, wire);
            if (stop.kind == Kind::Level) AddLevel(stop, wire);
            if (stop.kind == Kind::Gate) AddStarGate(stop, wire);
        }
        // Comes after the stops, because every building looks up its nearest node, and there must
        // be at least one by then.
        SceneObject& ground = AddLandscape(life, atlas);
        for (const Atlas::Building& building : atlas.buildings) {
            MeshRenderer& windows = AddBuilding(ground, building, life);
            NearestNode(building.place.x).onCompleteNode.Add(&windows, [&windows] { LightUp(windows); });
        }
        return nodes;
    }

private:
    void AddSource(const Atlas::Stop& stop, std::span<const Vec3> wire) {
        SceneObject& source = route.AddChild("Source", MarkerPosition(stop));
        life.onFrame.Add(&source, [paths = HangPowerLine(source, wire)] { paths.Animate(); });
    }

    void AddLevel(const Atlas::Stop& stop, std::span<const Vec3> wire) {
        // The number of nodes so far picks the level, so the first Level stop gets the first
        // campaign level. More stops than levels makes `at` throw.
        NodeButtonBehaviour& node = AddLevelNode(route, levels.at(nodes.size()), MarkerPosition(stop), life);
        node.powerLines = HangPowerLine(node.Object(), wire);
        // A level that fails to load keeps its node on the map, but nothing here opens it. The
        // first node has no opener and so starts open.
        if (ResourceManager::LoadLevel(node.level)) {
            node.defaultToOpen = !opener;
            if (opener) opener->Add(&node, [&node] { node.OpenNode(); });
        }
        // A level belongs to the latest gate before it; those ahead of the first gate belong to
        // none.
        if (!gates.empty()) gates.back()->gatedNodes.emplace_back(node);
        nodes.push_back(&node);
        opener = &node.onCompleteNode;
    }

    void AddStarGate(const Atlas::Stop& stop, std::span<const Vec3> wire) {
        const std::string name = "Gate" + std::to_string(gates.size() + 1);
        NodeGateBehaviour& gate = AddGate(route, name, starsPerGate, MarkerPosition(stop));
        gate.powerLines = HangPowerLine(gate.Object(), wire);
        // A gate needs a level or another gate before it, since `opener` is still null at the
        // start of the route.
        opener->Add(&gate, [&gate] { gate.OpenNode(); });
        gates.emplace_back(gate);
        opener = &gate.onOpenGate;
    }

    NodeButtonBehaviour& NearestNode(float x) const {
        // Only the distance along x counts, and of two equally near nodes the earlier one wins.
        return *std::ranges::min(nodes, {}, [x](auto* node) { return std::abs(node->Object().LocalPosition().x - x); });
    }

    NodeMap& map;
    MapLife& life;
    const Atlas atlas = Atlas::Load();
    const std::vector<std::string> levels = CampaignLevels();
    // Created along with the builder. This and `gates` read `map` in their initialisers, so `map`
    // must stay declared above them.
    SceneObject& route = map.Object().AddChild("Route");
    std::vector<Ref<NodeGateBehaviour>>& gates = map.GetComponent<NodeMapGates>()->gates;
    std::vector<NodeButtonBehaviour*> nodes;
    Event<>* opener = nullptr;
};

// Brings the player to where the line ends: when the game starts, and when they come back from levels that took it
// further. It listens after the nodes, and so finds them up to date.
class Frontier : public Component {
public:
    Frontier(NodeMap& nodeMap, std::vector<NodeButtonBehaviour*> all) : map(nodeMap), nodes(std::move(all)) {}

private:
    void OnStart() override {
        Messenger::AddListener<NEnterPanel>(this, [this](const NEnterPanel& msg) {
            if (msg.type == UIPanelType::MENU) Follow();
        });
    }

    void Follow() {
        // Falls back to the first node if all are closed; the list must not be empty. The loop
        // takes the last node that is not closed, even if there are closed ones before it.
        const NodeButtonBehaviour* last = nodes.front();
        for (const NodeButtonBehaviour* node : nodes) {
            if (node->State() != NodeState::Closed) last = node;
        }
        // While the input is locked, the camera is on its way to a gate.
        const bool isFirstVisit = !shown;
        // The exchange happens even while the input is locked, so a node reached during a flight
        // counts as shown and a later visit does not jump to it. That is also why the first visit
        // is noted beforehand.
        if (std::exchange(shown, last) == last || map.InputLocked()) return;

        SceneObject& eye = map.cam->Object();
        const float halfView = map.cam->Aspect() * MapView::halfHeight;
        // Keeps the edges of the view inside the strip: with a half view of 5, the eye goes no
        // further left than -1 + 5 = 4.
        const float x = Clamp(last->Object().LocalPosition().x, strip.min.x + halfView, strip.max.x - halfView);
        // After the first visit, a node within a third of the half view from the centre leaves the
        // camera where it is.
        if (isFirstVisit || std::abs(x - eye.LocalPosition().x) > halfView / 3) {
            eye.SetLocalPosition({x, eye.LocalPosition().y, eye.LocalPosition().z});
        }
    }

    NodeMap& map;
    std::vector<NodeButtonBehaviour*> nodes;
    const NodeButtonBehaviour* shown = nullptr;
};

void BuildNodeMapScene() {
    SceneObject& object = SceneObject::Create("NodeMap");
    object.layer = Layers::Map;
    NodeMap& map = AddMapComponents(object);
    AddBackdrop(map);

    auto& life = object.AddComponent<MapLife>();
    life.camera = map.cam;
    life.scenery = object.AddChild("Scenery");
    // The builder is gone after this line. The listeners it registers hold scene objects or their
    // own copies, never the builder itself.
    object.AddComponent<Frontier>(map, RouteBuilder(map, life).Build());
    AddSky(life);
    AddTitleIsland(life);
}

}  // namespace

void RegisterNodeMapScene() {
    Scenes::Register("NodeMap", BuildNodeMapScene);
}

}  // namespace Corvane::Content
