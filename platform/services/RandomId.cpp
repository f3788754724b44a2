/*
 * Draws each digit independently from a per-thread generator that is seeded once from
 * std::random_device, so threads share no state and later calls continue the same sequence.
 */
#include "platform/services/RandomId.h"

#include <random>

namespace platform {

std::string randomHexId(int digits, HexCase letterCase) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    const char* alphabet = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    std::string out;
    out.reserve(static_cast<std::size_t>(digits));
    for (int i = 0; i < digits; ++i) out.push_back(alphabet[digit(generator)]);
    return out;
}

}  // namespace platform
