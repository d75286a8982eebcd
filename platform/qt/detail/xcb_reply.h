#pragma once
// A reply of the X server as xcb hands it over, freed when it goes.

#include <cstdlib>
#include <memory>

namespace forms_detail {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

}  // namespace forms_detail
