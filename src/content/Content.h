#pragma once

namespace Corvane::Content {

// Makes every scene, template, model, material and sound known by its name. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace Corvane::Content
