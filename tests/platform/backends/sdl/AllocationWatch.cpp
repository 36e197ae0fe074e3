/*
 * Notes the size of each block asked for through operator new or SDL while a watch is on, and
 * keeps the largest. The state is global, so watches must not overlap: a new one resets the figure
 * and the end of one stops the noting.
 */
#include "AllocationWatch.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largestBlock{0};

// Must not allocate through operator new, which would call it again. A failed exchange reloads
// seen, so the loop ends once a larger size is stored, by this thread or another.
void note(std::size_t bytes) {
    if (!watching.load(std::memory_order_relaxed)) return;
    std::size_t seen = largestBlock.load(std::memory_order_relaxed);
    while (bytes > seen && !largestBlock.compare_exchange_weak(seen, bytes)) {
    }
}

void* allocate(std::size_t bytes) {
    // Noted before malloc, so a request too large to be met still counts.
    note(bytes);
    if (void* block = std::malloc(bytes ? bytes : 1)) return block;
    throw std::bad_alloc();
}

// SDL's own functions, which every block SDL made before the wrapping goes back to.
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

void wrapSdlOnce() {
    // Wrapping twice would save the wrappers as SDL's own functions, and they would call
    // themselves without end.
    static const bool wrapped = [] {
        SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
        SDL_SetMemoryFunctions([](std::size_t bytes) { return note(bytes), sdlMalloc(bytes); },
                               [](std::size_t count, std::size_t size) { return note(count * size), sdlCalloc(count, size); },
                               [](void* block, std::size_t bytes) { return note(bytes), sdlRealloc(block, bytes); },
                               [](void* block) { sdlFree(block); });
        return true;
    }();
    (void)wrapped;
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

AllocationWatch::AllocationWatch() {
    wrapSdlOnce();
    largestBlock = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch() { watching = false; }

std::size_t AllocationWatch::largest() const { return largestBlock; }
