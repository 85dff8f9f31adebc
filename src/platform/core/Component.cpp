/*
 * Implements what components and behaviours share: forwarding to the game object, readable type
 * names, pooled memory, and the calls that hand timed invocations and routines to the current
 * engine's scheduler. Behaviours and their Books draw from the same size-classed pools. The books
 * list a behaviour's invocations and routines, which isInvoking and stopAllRoutines read and the
 * destructor flags as ended.
 */
#include "platform/core/Component.hpp"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view t) const { return gameObject_->compareTag(t); }
void Component::sendMessage(std::string_view method, const Value& arg) const { gameObject_->sendMessage(method, arg); }

std::string Component::typeName() const {
    // typeid on the dereferenced object gives the most derived class once construction is
    // complete, not Component.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer that the caller owns, hence std::free as the
    // deleter. If it fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("platform::", 0) == 0) name.erase(0, 10);
    return name;
}

// ---------------------------------------------------------------- behaviour pools

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false; // the sanitizer sees every block on its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a compiler without __has_feature could not
// parse the call, even behind a defined check on the same line.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;       // block sizes are multiples of this
constexpr std::size_t kLargest = 1024;   // larger behaviours come from the heap as they are
constexpr std::size_t kChunk = 64 * 1024; // what a pool takes from the heap at a time
constexpr std::size_t kLine = 64;         // chunks start on a cache line: a 64-byte behaviour fills one

// Blocks of one size: the freed ones in a list through themselves, new ones cut in order
// from the pool's current chunk. Chunks are kept for the life of the program.
struct BehaviourPools {
    struct FreeBlock {
        FreeBlock* next;
    };
    std::mutex lock;
    // The three arrays are indexed by size class. 1024 / 16 + 1 gives 65 entries, so class 64, the
    // 1024-byte blocks, is still in range.
    std::array<FreeBlock*, kLargest / kGrain + 1> freed{};
    std::array<char*, kLargest / kGrain + 1> cursor{};
    std::array<std::size_t, kLargest / kGrain + 1> left{};

    static BehaviourPools& get() {
        static BehaviourPools* pools = new BehaviourPools(); // outlives every static behaviour
        return *pools;
    }
    // Rounds up to whole grains: 40 bytes give class 3, served by 48-byte blocks. Even the
    // smallest block, 16 bytes, has room for the link of a FreeBlock.
    static std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

    void* take(std::size_t size) {
        const std::size_t k = sizeClass(size);
        const std::size_t bytes = k * kGrain;
        std::lock_guard<std::mutex> guard(lock);
        if (FreeBlock* b = freed[k]) {
            freed[k] = b->next;
            return b;
        }
        // What is left of the old chunk is abandoned here. For 48-byte blocks, 65536 bytes hold
        // 1365 of them and 16 bytes remain.
        if (left[k] < bytes) {
            cursor[k] = static_cast<char*>(::operator new(kChunk, std::align_val_t{kLine}));
            // Set after the allocation, so if operator new throws, the class still counts too few
            // bytes and the next call tries again.
            left[k] = kChunk;
        }
        void* p = cursor[k];
        cursor[k] += bytes;
        left[k] -= bytes;
        return p;
    }
    void give(void* p, std::size_t size) {
        const std::size_t k = sizeClass(size);
        std::lock_guard<std::mutex> guard(lock);
        // The link overwrites the start of the block, so nothing may read the old object after
        // this. The latest block freed is the first reused.
        auto* b = static_cast<FreeBlock*>(p);
        b->next = freed[k];
        freed[k] = b;
    }
};

} // namespace

void* Behaviour::operator new(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    return BehaviourPools::get().take(size);
}

void Behaviour::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    // This test must mirror the one in operator new, and size must be the size allocated: together
    // they decide whether the block returns to the heap or to which pool.
    if (!kPooled || size > kLargest) {
        ::operator delete(p);
        return;
    }
    BehaviourPools::get().give(p, size);
}

void* Behaviour::Books::operator new(std::size_t size) { return Behaviour::operator new(size); }
void Behaviour::Books::operator delete(void* p, std::size_t size) noexcept { Behaviour::operator delete(p, size); }

// ---------------------------------------------------------------- behaviour

Behaviour::~Behaviour() {
    // Sets the flags on the entries themselves, without going through the scheduler as
    // cancelInvoke and stopRoutine do.
    for (auto& inv : books_->invocations) inv->cancelled = true;
    for (auto& r : books_->routines) r->stopped = true;
}

void Behaviour::setEnabled(bool on) { Engine::current().setEnabled(*this, on); }

void Behaviour::restUpdate(bool resting) {
    // The engine hears of real changes only; a repeated call with the same value ends here.
    if (updateResting_ == resting) return;
    updateResting_ = resting;
    // Only a running behaviour stands in the Update calls; the others join them as they are.
    if (running_) Engine::current().restUpdate(*this);
}

const MethodTable& Behaviour::methods() const {
    // Static, so the returned reference stays valid after the call.
    static const MethodTable none;
    return none;
}

void Behaviour::invoke(std::string_view method, float delay) {
    Engine::current().scheduler().invoke(*this, method, delay, 0.0f, false);
}
void Behaviour::invokeRepeating(std::string_view method, float firstDelay, float period) {
    Engine::current().scheduler().invoke(*this, method, firstDelay, period, true);
}
void Behaviour::cancelInvoke() { Engine::current().scheduler().cancel(*this, {}, true); }
void Behaviour::cancelInvoke(std::string_view method) { Engine::current().scheduler().cancel(*this, method, false); }
bool Behaviour::isInvoking() const {
    for (const auto& inv : books_->invocations) {
        // Cancelled entries may still be in the list, so its being non-empty does not mean a call
        // is pending.
        if (!inv->cancelled) return true;
    }
    return false;
}
bool Behaviour::isInvoking(std::string_view method) const {
    for (const auto& inv : books_->invocations) {
        if (!inv->cancelled && inv->method == method) return true;
    }
    return false;
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return RoutineHandle(Engine::current().scheduler().start(*this, std::move(routine)));
}
void Behaviour::stopRoutine(const RoutineHandle& handle) {
    // A handle without a state is ignored.
    if (handle.state()) Engine::current().scheduler().stop(handle.state());
}
void Behaviour::stopAllRoutines() {
    // Walks a copy, so the loop stays valid even if stopping a routine changes books_->routines.
    auto copy = books_->routines;
    for (auto& r : copy) Engine::current().scheduler().stop(r);
}

} // namespace platform
