/*
 * Looks a reported rectangle up among the given ones and drops those standing before its last
 * match.
 */
#include "platform/qt/detail/given_places.h"

#include <algorithm>

namespace forms_detail {

AfterReport FollowReport(std::vector<QRect> given, const QRect& reported) {
    const auto reached = std::find(given.rbegin(), given.rend(), reported);
    if (reached == given.rend()) {
        return {{reported}, reported};
    }
    // The match itself stays: {A, B, A, C} with A reported leaves {A, C}.
    given.erase(given.begin(), reached.base() - 1);
    return {std::move(given), std::nullopt};
}

}  // namespace forms_detail
