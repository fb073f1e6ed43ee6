#pragma once

#include <QMutex>

#include <cstddef>
#include <cstdint>
#include <new>

// Gives T a class-specific operator new/delete that draws on one fixed, process-wide pool of
// Slots objects, so that objects made and freed at a high rate (task records, wake events,
// runnables) do not touch the general heap in steady state. When every slot is taken, or
// for a class derived from T (another size), allocation falls back to the general heap, and
// such objects go back there when freed.
//
//     class Task : public XEnablePooledAllocation<Task, 4096> { ... };
//
// Neither operator is inlined: inlined, the general heap's new or delete met the other
// operator of this pair in the caller, and GCC reported a mismatched new and delete.
template <typename T, std::size_t Slots>
class XEnablePooledAllocation
{
public:
    Q_NEVER_INLINE static void *operator new(std::size_t size)
    {
        if (size == sizeof(T)) {
            Pool &p = pool();
            QMutexLocker locker(&p.mutex);
            if (p.freeCount > 0)
                return p.freeSlots[--p.freeCount];
        }
        return ::operator new(size);
    }

    Q_NEVER_INLINE static void operator delete(void *address) noexcept
    {
        Pool &p = pool();
        if (p.contains(address)) {
            QMutexLocker locker(&p.mutex);
            p.freeSlots[p.freeCount++] = address;
            return;
        }
        ::operator delete(address);
    }

protected:
    XEnablePooledAllocation() = default;
    ~XEnablePooledAllocation() = default;

private:
    // Trivially destructible on purpose: the pool stays usable while static objects are torn
    // down at exit, whatever order that happens in.
    struct Pool
    {
        Pool()
        {
            for (std::size_t k = 0; k < Slots; ++k)
                freeSlots[k] = storage + k * sizeof(T);
        }

        bool contains(const void *address) const
        {
            // Compared as integers: ordering pointers into different objects is unspecified.
            const auto at = reinterpret_cast<std::uintptr_t>(address);
            const auto first = reinterpret_cast<std::uintptr_t>(storage);
            return at >= first && at < first + sizeof(storage);
        }

        void *freeSlots[Slots];
        alignas(T) unsigned char storage[Slots * sizeof(T)];
        QBasicMutex mutex;
        std::size_t freeCount = Slots;
    };

    static Pool &pool()
    {
        static Pool instance;
        return instance;
    }
};
