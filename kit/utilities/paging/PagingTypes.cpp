/*
 * Makes the settings of PagedScrollRect and the two values of ScrollDirection known to the type
 * registry, each under the name it has in the code.
 */
#include "kit/utilities/paging/PagingTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "kit/utilities/paging/PagedScrollRect.h"

namespace KeloUtilities {

void RegisterPagingTypes(Engine::TypeRegistry& types) {
  types.Enum<ScrollDirection>("ScrollDirection", {{"Horizontal", ScrollDirection::Horizontal},
                                                  {"Vertical", ScrollDirection::Vertical}});
  // Only the settings are listed; state such as curPageIndex and pageWidth belongs to the running
  // component and is not registered.
  types.Component<PagedScrollRect>("PagedScrollRect")
      .Field("pagesCount", &PagedScrollRect::pagesCount)
      .Field("scrollDirection", &PagedScrollRect::scrollDirection)
      .Field("pageChangePercentage", &PagedScrollRect::pageChangePercentage)
      .Field("changingPageDuration", &PagedScrollRect::changingPageDuration)
      .Field("forceStartPage", &PagedScrollRect::forceStartPage)
      .Field("startPageNumber", &PagedScrollRect::startPageNumber);
}

}  // namespace KeloUtilities
