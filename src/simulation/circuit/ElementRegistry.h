#pragma once

#include "simulation/circuit/CircuitElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Corvane::Sim {

class Transformer;

// The elements of the board in the order they were added, which decides how the analysis numbers its nodes, with an
// index by lattice point. An element lies at both of its end points, whether or not they are posts.
class ElementRegistry {
public:
    using Group = std::vector<CircuitElement*>;

    // Returns the new element, or null if one with these two end points is there already.
    template <class T> std::shared_ptr<T> AddElement(Point from, Point to, ICircuitEntityBehaviour* owner) {
        if (Exists(from, to)) return nullptr;
        if (std::is_base_of_v<Transformer, T> && !FitsTransformer(from, to)) return nullptr;
        auto element = std::make_shared<T>(owner);
        Register(element, from, to);
        return element;
    }
    template <class T> std::shared_ptr<T> AddElement(int x, int y, int x2, int y2, ICircuitEntityBehaviour* owner) {
        return AddElement<T>(Point(x, y), Point(x2, y2), owner);
    }
    template <class T>
    std::shared_ptr<T> AddElement(float x, float y, float x2, float y2, ICircuitEntityBehaviour* owner) {
        return AddElement<T>(Point(x, y), Point(x2, y2), owner);
    }
    template <class T>
    std::shared_ptr<T> AddElement(Point from, int dx, int dy, int width, int height, ICircuitEntityBehaviour* owner) {
        const Point start = from + Point(dx, dy);
        return AddElement<T>(start, start + Point(width, height), owner);
    }

    void RemoveElement(const CircuitElement* element);
    void RemoveElementsAt(Point coord);
    void RemoveAllElements();
    void MoveElement(CircuitElement& element, Point coord);

    const std::vector<std::shared_ptr<CircuitElement>>& Elements() const { return elements; }
    int NumCircuitElements() const { return static_cast<int>(elements.size()); }
    CircuitElement& GetElement(int index) const { return *elements[index]; }
    // The element's place in Elements(), or -1.
    static int IndexOf(const CircuitElement& element) { return element.listIndex; }

    // The element between two points, whichever way round it lies.
    CircuitElement* GetElement(Point from, Point to) const;
    bool Exists(Point from, Point to) const { return GetElement(from, to) != nullptr; }

    int CountElementsAt(Point coord) const;
    // In list order, once per end point there. The view lasts until the registry changes.
    std::span<CircuitElement* const> GetElements(Point coord) const;
    // Those that the validator accepts; one that is no T is listed as null.
    template <class T>
    std::vector<T*> GetElements(Point coord, const std::function<bool(const CircuitElement&)>& validator) const {
        std::vector<T*> accepted;
        for (CircuitElement* element : GetElements(coord)) {
            if (!validator || validator(*element)) accepted.push_back(dynamic_cast<T*>(element));
        }
        return accepted;
    }
    // Fills `output` as far as it reaches, and returns how many were written.
    int GetElementsAt(Point coord, std::span<CircuitElement*> output) const;

    // The groups of elements joined by their end points, in the order of their first elements, each breadth first.
    std::vector<Group> GetCircuits() const;
    Group GetCircuit(CircuitElement& element) const;

    bool NeedAnalyzing() const { return analyzeFlag; }
    void SetNeedAnalyzing(bool needed) { analyzeFlag = needed; }

protected:
    ElementRegistry() = default;
    ~ElementRegistry() = default;

    // The last analysis succeeded, and every element it refers to is still registered.
    bool analysisHolds = false;

private:
    static bool FitsTransformer(Point from, Point to);
    void Register(std::shared_ptr<CircuitElement> element, Point from, Point to);
    void Index(CircuitElement& element);
    void Unindex(const CircuitElement& element);
    void ElementsChanged();
    Group CollectGroup(CircuitElement& first, std::vector<char>& taken) const;

    std::vector<std::shared_ptr<CircuitElement>> elements;
    std::unordered_map<std::uint64_t, Group> elementsByPoint;
    bool analyzeFlag = false;
};

}  // namespace Corvane::Sim
