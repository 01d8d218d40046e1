#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ROTMARCH_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ROTMARCH_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ROTMARCH_POISON(block, size) ((void)(block), (void)(size))
#define ROTMARCH_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

/// Memory for objects the game makes and drops all through play (zombies, bullets): blocks of one size
/// kept for reuse, so that steady play does not go to the heap. A kept block is poisoned under
/// AddressSanitizer, so a pointer left dangling into it is still caught. Other sizes (a derived class)
/// go to the heap as usual.
template <class T> class Recycler
{
public:
    /// Blocks kept at most; more are given back to the heap.
    static constexpr std::size_t MAX_KEPT = 4096;

    static void* take(std::size_t size)
    {
        std::vector<void*>& kept = blocks();
        if (size != sizeof(T) || kept.empty())
            return ::operator new(size);
        void* block = kept.back();
        kept.pop_back();
        ROTMARCH_UNPOISON(block, sizeof(T));
        return block;
    }

    static void give(void* block, std::size_t size)
    {
        if (!block)
            return;
        std::vector<void*>& kept = blocks();
        if (size != sizeof(T) || kept.size() >= MAX_KEPT)
        {
            ::operator delete(block);
            return;
        }
        kept.push_back(block);
        ROTMARCH_POISON(block, sizeof(T));
    }

private:
    /// Never destroyed: objects may still be released while the program ends.
    static std::vector<void*>& blocks()
    {
        static auto* kept = new std::vector<void*>();
        return *kept;
    }
};
