#pragma once

#include "framework/Messenger.h"
#include "level/Currency.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"

namespace Corvane::Managers {

// Keeps the level's stock of workers, towers and transformers. It works on the level's own record, which is how the
// editor's budgets reach the draft. A kind of stock that the level does not list can be neither spent nor gained.
class CurrencyManager : public Listener {
public:
    CurrencyManager();

    int GetNumCurrency(CurrencyType type) const;
    static bool CanAfford(const Currency* currency, int amount) { return currency && currency->Amount() >= amount; }

private:
    void OnLevelLoading(const NLevelLoading& msg);
    void OnCurrencyAvailable(QCurrencyAvailable& query);
    void OnUpdateCurrency(const CUpdateCurrency& msg);
    void OnDeletedEntity(const NDeletedEntity& msg);

    std::shared_ptr<Level> level;
};

}  // namespace Corvane::Managers
