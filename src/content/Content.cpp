#include "content/Content.h"

namespace Corvane::Content {

void RegisterContent() {
    // In no particular order.
}

}  // namespace Corvane::Content
