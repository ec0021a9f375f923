#include "content/Content.h"

#include "content/land/Environments.h"
#include "content/materials/BoardMaterials.h"
#include "content/materials/Electricity.h"
#include "content/templates/EntityTemplates.h"
#include "content/templates/MishapTemplates.h"

namespace Corvane::Content {

void RegisterContent() {
    // In no particular order.
    RegisterEntityTemplates();
    RegisterMishapTemplates();
    RegisterEnvironments();
    RegisterBoardMaterials();
    RegisterElectricity();
}

}  // namespace Corvane::Content
