#pragma once
// Private to engine/physics: which collider pairs overlap with a trigger among them, and which
// of those overlaps began in the last step. Pairs are kept sorted by the colliders' ids (stable
// within a run and the same in every run), so starts come out in the same order every time.
// The lists are reused from step to step and grow only when more pairs than ever before overlap.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

class Collider;

class TriggerPairs {
public:
    struct Pair {
        std::uint64_t first = 0;   // the lower collider id
        std::uint64_t second = 0;  // the higher
        Ref<Collider> a;           // the collider with id `first`
        Ref<Collider> b;
    };

    TriggerPairs();

    void Begin();                        // the overlaps of a new step follow
    void Add(Collider& x, Collider& y);  // x and y overlap now (either order, repeats allowed)
    void End();                          // Starts() becomes what Begin..End saw and held not
    std::span<const Pair> Starts() const { return starts_; }
    void ClearStarts();                     // nothing began (a step that did not run)
    void Forget(std::uint64_t colliderId);  // the collider left: its overlaps are over
    std::size_t Count() const { return held_.size(); }

private:
    std::vector<Pair> held_;  // overlapping since the last End
    std::vector<Pair> seen_;
    std::vector<Pair> starts_;
};

}  // namespace engine
