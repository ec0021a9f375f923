/*
 * Keeps each text beside its subscribers, so that storing a new text calls them with it.
 */
#include "framework/localization/LocalizationCache.h"

namespace PlexaGames {

void LocalEntry::SetContent(std::string text) {
    locContent = std::move(text);
    onChange(locContent);
}

void LocalEntry::OnChange(const DelegateId& subscriber, const TextCallback& callback) {
    onChange.Add(subscriber, callback);
    callback(locContent);
}

void LocalizationCache::Get(int id, const DelegateId& subscriber, const TextCallback& callback) {
    // For an unknown id the subscriber is neither kept nor called, even if a later load brings
    // that id.
    if (LocalEntry* entry = Find(id)) entry->OnChange(subscriber, callback);
}

LocalEntry* LocalizationCache::Find(int id) {
    const auto found = localEntries.find(id);
    return found == localEntries.end() ? nullptr : &found->second;
}

}  // namespace PlexaGames
