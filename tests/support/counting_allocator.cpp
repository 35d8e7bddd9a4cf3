/*
 * Replaces the global new and delete operators with ones that count allocations on top of the C
 * allocator. Every new form goes through Allocate or AllocateAligned, which raise one shared
 * counter. Deletes leave it alone, so the difference between two AllocationCount readings is the
 * number of allocations made between them, on all threads.
 */
#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

// GCC cannot tell that these replace the global allocator, and takes the malloc and free inside
// them for a new/free mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Constant-initialised, so it is ready for allocations made by other static initialisers.
std::atomic<std::size_t> allocations{0};

// A request for 0 bytes asks for 1, since malloc(0) may return null and OrThrow would take that
// for a failure.
void* Allocate(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

// Rounds the size up to a multiple of the alignment for aligned_alloc: 20 bytes at 16 become 32.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* OrThrow(void* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

std::size_t velkor_test::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Every form, so that whatever a library allocates with one form it frees with ours.
void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
// The nothrow forms skip OrThrow and hand a null back to the caller.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
// Memory from aligned_alloc is also released with free, so the alignment is not needed here.
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
