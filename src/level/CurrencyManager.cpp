/*
 * Keeps the stock of the loaded level in step with messages. Loading a level stores it here,
 * announces its stocks and may choose a build size; later queries, updates and deletions work on
 * that same level. Until one is loaded, queries gain nothing and updates are dropped.
 */
#include "level/CurrencyManager.h"

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "level/Level.h"
#include "messages/GameFlags.h"

namespace Corvane::Managers {

namespace {

// A downloaded level may hold any amount, so a sum stops at the largest number.
int Sum(int a, int b) {
    // Adding two ints directly could overflow, which is undefined in C++. A double holds each such
    // sum exactly.
    return TruncateToInt(static_cast<double>(a) + b);
}

void Announce(const Currency& currency) {
    Messenger::Dispatch(NCurrencyUpdated{currency.type, currency.Amount()});
}

bool CanBuildWith(const Currency& currency) {
    return currency.type != CurrencyType::WORKER && currency.Amount() > 0;
}

}  // namespace

CurrencyManager::CurrencyManager() {
    Messenger::AddListener(this, &CurrencyManager::OnLevelLoading);
    Messenger::AddListener(this, &CurrencyManager::OnCurrencyAvailable);
    Messenger::AddListener(this, &CurrencyManager::OnUpdateCurrency);
    Messenger::AddListener(this, &CurrencyManager::OnDeletedEntity);
}

int CurrencyManager::GetNumCurrency(CurrencyType type) const {
    return level ? level->GetCurrencyValue(type) : 0;
}

void CurrencyManager::OnLevelLoading(const NLevelLoading& msg) {
    // Shares ownership, so the level stays alive while this manager uses it. It must already be
    // held by a shared_ptr, or this throws.
    level = msg.level->shared_from_this();
    const std::vector<Currency>& currencies = level->levelData.currencies;
    for (const Currency& currency : currencies) Announce(currency);
    // List order decides: with 10 workers, 0 transformers and 3 small towers, the small size is
    // chosen. When nothing can be built, no size is sent.
    if (const auto first = std::ranges::find_if(currencies, CanBuildWith); first != currencies.end()) {
        Messenger::Dispatch(CSetEntityBuildSize{CurrencyTypeExtensions::GetEntitySize(first->type)});
    }
}

void CurrencyManager::OnCurrencyAvailable(QCurrencyAvailable& query) {
    // Adds to what the query already carries instead of replacing it.
    query.amount = Sum(query.amount, GetNumCurrency(query.type));
}

void CurrencyManager::OnUpdateCurrency(const CUpdateCurrency& msg) {
    Currency* currency = level ? level->FindCurrency(msg.type) : nullptr;
    if (!currency) return;
    if (msg.mode == GenericStatus::ADD) {
        currency->SetAmount(Sum(currency->Amount(), msg.amount));
    } else if (msg.mode == GenericStatus::SET) {
        currency->SetAmount(msg.amount);
    } else if (msg.mode == GenericStatus::SPEND && CanAfford(currency, msg.amount)) {
        currency->SetAmount(currency->Amount() - msg.amount);
    } else {
        return;
    }
    // Reached only when an amount was set. Spending 3 from a stock of 2 has returned above,
    // unannounced.
    Announce(*currency);
}

void CurrencyManager::OnDeletedEntity(const NDeletedEntity& msg) {
    const IGameEntityDefinition& record = msg.entity->Data();
    const bool isBought = record.BaseType() == EntityType::CABLE || record.BaseType() == EntityType::TRANSFORMER;
    if (!isBought || GameFlags::InEditor()) return;
    // Gives one piece back through the usual update, so listeners hear of it: deleting a medium
    // cable turns 2 medium towers into 3.
    OnUpdateCurrency({GenericStatus::ADD, CurrencyTypeExtensions::SetSameSizeAs(record.Type()), 1});
}

}  // namespace Corvane::Managers
