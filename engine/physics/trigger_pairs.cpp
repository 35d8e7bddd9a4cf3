/*
 * Collects the overlaps reported during a step, reduces them to a sorted set of unique pairs, and
 * finds the new ones by subtracting the previous set. Calls go Begin, then Add for each overlap,
 * then End, which keeps the result in held_ for the next comparison.
 */
#include "engine/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/collider.h"

namespace engine {
namespace {

// Room for a busy scene from the start, so ordinary play never grows the lists.
constexpr std::size_t kReservedPairs = 256;

bool Before(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
}

bool Same(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) {
    return x.first == y.first && x.second == y.second;
}

}  // namespace

TriggerPairs::TriggerPairs() {
    held_.reserve(kReservedPairs);
    seen_.reserve(kReservedPairs);
    starts_.reserve(kReservedPairs);
}

void TriggerPairs::Begin() {
    seen_.clear();
}

void TriggerPairs::Add(Collider& x, Collider& y) {
    Collider* low = &x;
    Collider* high = &y;
    if (high->Id() < low->Id()) std::swap(low, high);
    seen_.push_back({low->Id(), high->Id(), Ref<Collider>(low), Ref<Collider>(high)});
}

void TriggerPairs::End() {
    std::sort(seen_.begin(), seen_.end(), Before);
    // unique drops only neighbouring repeats, and set_difference needs both lists in Before order,
    // so the sort must come first.
    seen_.erase(std::unique(seen_.begin(), seen_.end(), Same), seen_.end());
    starts_.clear();
    std::set_difference(seen_.begin(), seen_.end(), held_.begin(), held_.end(),
                        std::back_inserter(starts_), Before);
    held_.swap(seen_);
}

void TriggerPairs::ClearStarts() {
    starts_.clear();
}

void TriggerPairs::Forget(std::uint64_t colliderId) {
    // Erasing keeps the remaining pairs in order, so held_ needs no new sort.
    std::erase_if(held_, [colliderId](const Pair& p) {
        return p.first == colliderId || p.second == colliderId;
    });
}

}  // namespace engine
