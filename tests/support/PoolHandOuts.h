#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rr::test {

// One run of a pool's queue: takes four, gives back the second and the first, takes six,
// gives back two, takes three. Each hand-out is named by the order its object was first
// handed out in, so two runs compare equal when they hand out the same objects in the same
// order, whenever each object was made. `check` looks at every object handed out.
template <class Pool, class Check>
std::vector<std::size_t> HandOutNames(Pool& pool, Check check) {
    using Item = decltype(pool.GetFromPool());
    std::vector<Item> seen;
    std::vector<std::size_t> names;
    std::vector<Item> out;
    const auto take = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Item item = pool.GetFromPool();
            EXPECT_NE(item, nullptr);
            if (item == nullptr)
                return;
            check(item);
            const auto at = std::find(seen.begin(), seen.end(), item);
            names.push_back(static_cast<std::size_t>(at - seen.begin()));
            if (at == seen.end())
                seen.push_back(item);
            out.push_back(item);
        }
    };
    take(4);
    pool.AddToPool(out[1]);
    pool.AddToPool(out[0]);
    take(6);
    pool.AddToPool(out[5]);
    pool.AddToPool(out[3]);
    take(3);
    return names;
}

}  // namespace rr::test
