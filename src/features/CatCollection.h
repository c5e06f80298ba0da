#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/CollectionItem.h"
#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

// The collection book: every configured cat kind, `catCollection.itemPerPage` to a page.
class CatCollection : public Wenlo::Singleton<CatCollection> {
  public:
    Engine::Ref<Engine::RectTransform> content; // parent of the slots
    std::string collectionItem;                 // slot template
    Engine::Ref<Engine::GameObject> collectionUI;
    Engine::Ref<Engine::GameObject> nextBtn;
    Engine::Ref<Engine::GameObject> prevBtn;
    int32_t currentPage = 0; // kept while the book is closed; never saved
    std::vector<Engine::Ref<CollectionItem>> collectionItems;

    void Show();
    void Hide();
    void NextPage();
    void PrevPage();

    void Start() override { InitCollection(); }

  private:
    void InitCollection();
    void LoadItemToPage();
    void UpdatePageBtn();
};
