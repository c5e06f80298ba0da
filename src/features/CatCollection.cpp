/*
 * Fills a fixed set of slots, created once at start, with one page of the configured cat kinds at
 * a time. Opening the book or turning a page rewrites the same slots from `currentPage`, then
 * shows or hides the two page controls to match.
 */
#include "features/CatCollection.h"

#include "config/GameConfig.h"
#include "foundation/Audio.h"
#include "platform/Prefabs.h"

namespace {
int32_t KindCount() {
    return static_cast<int32_t>(GameConfig::instance()->catData.cats.size());
}
int32_t PerPage() {
    return GameConfig::instance()->catCollection.itemPerPage;
}
} // namespace

void CatCollection::InitCollection() {
    for (int32_t i = 0; i < PerPage(); ++i) {
        Engine::GameObject& copy =
            Engine::Prefabs::Instantiate(collectionItem, &content->transform());
        CollectionItem& item = *copy.GetComponent<CollectionItem>();
        item.CloneMaterial();
        collectionItems.emplace_back(item);
    }
}

void CatCollection::Show() {
    collectionUI->SetActive(true);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    LoadItemToPage();
}

void CatCollection::Hide() {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    collectionUI->SetActive(false);
}

void CatCollection::NextPage() {
    currentPage += 1;
    LoadItemToPage();
}

void CatCollection::PrevPage() {
    currentPage -= 1;
    LoadItemToPage();
}

void CatCollection::LoadItemToPage() {
    const auto& cats = GameConfig::instance()->catData.cats;
    for (size_t i = 0; i < collectionItems.size(); ++i) {
        CollectionItem& item = *collectionItems[i];
        // With 8 slots to a page, slot 3 of page 2 holds kind 2 * 8 + 3 = 19.
        const int32_t k = currentPage * PerPage() + static_cast<int32_t>(i);
        // Slots past the last kind on a partly filled page stay hidden.
        const bool used = k >= 0 && k < KindCount();
        item.gameObject().SetActive(used);
        if (used) item.LoadCollection(k, cats[static_cast<size_t>(k)]);
    }
    UpdatePageBtn();
}

void CatCollection::UpdatePageBtn() {
    // The next page's first index must be a configured kind. With 8 to a page and 20 kinds, page 1
    // gives 16 and keeps the control, page 2 gives 24 and hides it.
    nextBtn->SetActive(PerPage() + currentPage * PerPage() < KindCount());
    prevBtn->SetActive(currentPage > 0);
}
