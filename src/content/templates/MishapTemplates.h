#pragma once

namespace Corvane::Content {

// The tornado, and the sparks of a breakdown or an overload.
void RegisterMishapTemplates();

}  // namespace Corvane::Content
