/*
 * Keeps the elements in a list and, beside it, an index from lattice points to the elements that
 * end there. An element's listIndex is both its place in the list and its sort key within the
 * index, so the two must change together. Adding, removing and moving all finish in
 * ElementsChanged, which asks for an analysis and keeps Circuit::Run from stepping until one has
 * succeeded. The group searches walk the index from end point to end point, whatever the posts
 * there may be.
 */
#include "simulation/circuit/ElementRegistry.h"

#include "framework/D.h"

#include <algorithm>

namespace Corvane::Sim {
namespace {

std::uint64_t KeyOf(Point point) {
    // Without the casts to 32 bits, the sign of a negative y would spread over the half that holds
    // x.
    return std::uint64_t{static_cast<std::uint32_t>(point.x)} << 32 | static_cast<std::uint32_t>(point.y);
}

int ListOrder(const CircuitElement* element) {
    return ElementRegistry::IndexOf(*element);
}

}  // namespace

bool ElementRegistry::FitsTransformer(Point from, Point to) {
    if (to.x > from.x) return true;
    D::Err("A Transformer circuit element needs to be ar least 1 unit in width. Returning null");
    return false;
}

void ElementRegistry::Register(std::shared_ptr<CircuitElement> element, Point from, Point to) {
    element->Init(from.x, from.y, to.x, to.y);
    element->SetPoints();
    element->listIndex = NumCircuitElements();
    // Index reads the end points and sorts by listIndex, so both must be set by now.
    Index(*element);
    elements.push_back(std::move(element));
    ElementsChanged();
}

void ElementRegistry::RemoveElement(const CircuitElement* element) {
    if (element == nullptr || element->listIndex < 0) return;
    const int index = element->listIndex;
    // This comes first because the erase below may destroy the element.
    Unindex(*element);
    elements[index]->listIndex = -1;
    elements.erase(elements.begin() + index);
    // The later elements all move down by one, which keeps their relative order, so the index
    // stays sorted without being touched.
    for (int i = index; i < NumCircuitElements(); ++i) elements[i]->listIndex = i;
    ElementsChanged();
}

// The view is fetched anew on each pass, since a removal changes the list behind it. An element
// with both ends here loses both entries at once.
void ElementRegistry::RemoveElementsAt(Point coord) {
    while (!GetElements(coord).empty()) RemoveElement(GetElements(coord).back());
}

void ElementRegistry::RemoveAllElements() {
    for (const auto& element : elements) element->listIndex = -1;
    elements.clear();
    elementsByPoint.clear();
    ElementsChanged();
}

void ElementRegistry::MoveElement(CircuitElement& element, Point coord) {
    const bool registered = element.listIndex >= 0;
    // The entries are found by the end points, so they must go before MoveTo changes those.
    if (registered) Unindex(element);
    element.MoveTo(coord.x, coord.y);
    if (registered) Index(element);
    ElementsChanged();
}

CircuitElement* ElementRegistry::GetElement(Point from, Point to) const {
    for (CircuitElement* element : GetElements(from)) {
        if ((element->From() == from ? element->To() : element->From()) == to) return element;
    }
    return nullptr;
}

int ElementRegistry::CountElementsAt(Point coord) const {
    const auto here = GetElements(coord);
    // An element with both ends here is listed twice: one such beside two others gives 4 entries,
    // 2 of them doubled, so 4 - 2 / 2 = 3.
    const auto doubled =
        std::ranges::count_if(here, [](const auto* element) { return element->From() == element->To(); });
    return static_cast<int>(std::ssize(here) - doubled / 2);
}

std::span<CircuitElement* const> ElementRegistry::GetElements(Point coord) const {
    const auto found = elementsByPoint.find(KeyOf(coord));
    if (found == elementsByPoint.end()) return {};
    return found->second;
}

int ElementRegistry::GetElementsAt(Point coord, std::span<CircuitElement*> output) const {
    const auto here = GetElements(coord);
    const std::size_t count = std::min(here.size(), output.size());
    std::copy_n(here.begin(), count, output.begin());
    return static_cast<int>(count);
}

std::vector<ElementRegistry::Group> ElementRegistry::GetCircuits() const {
    std::vector<Group> groups;
    std::vector<char> taken(elements.size());
    for (const auto& element : elements) {
        if (!taken[element->listIndex]) groups.push_back(CollectGroup(*element, taken));
    }
    return groups;
}

ElementRegistry::Group ElementRegistry::GetCircuit(CircuitElement& element) const {
    std::vector<char> taken(elements.size());
    return CollectGroup(element, taken);
}

ElementRegistry::Group ElementRegistry::CollectGroup(CircuitElement& first, std::vector<char>& taken) const {
    Group group{&first};
    // An unregistered element has no mark to set, but can still start a group from its end points.
    if (first.listIndex >= 0) taken[first.listIndex] = true;
    // The group serves as its own queue: those before `next` are expanded, and the loop goes on as
    // long as neighbours are appended.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const auto known = std::ssize(group);
        for (const Point end : {group[next]->From(), group[next]->To()}) {
            for (CircuitElement* neighbour : GetElements(end)) {
                if (taken[neighbour->listIndex]) continue;
                taken[neighbour->listIndex] = true;
                group.push_back(neighbour);
            }
        }
        // Only the neighbours just found are sorted, the latest in the list first: places 2, 7 and
        // 5 are appended as 7, 5, 2.
        std::ranges::sort(group.begin() + known, group.end(), std::greater{}, ListOrder);
    }
    return group;
}

void ElementRegistry::Index(CircuitElement& element) {
    for (const Point end : {element.From(), element.To()}) {
        Group& here = elementsByPoint[KeyOf(end)];
        // A moved element returns to its place in list order, not to the end.
        here.insert(std::ranges::upper_bound(here, element.listIndex, std::less{}, ListOrder), &element);
    }
}

void ElementRegistry::Unindex(const CircuitElement& element) {
    for (const Point end : {element.From(), element.To()}) std::erase(elementsByPoint[KeyOf(end)], &element);
}

void ElementRegistry::ElementsChanged() {
    analyzeFlag = true;
    analysisHolds = false;
}

}  // namespace Corvane::Sim
