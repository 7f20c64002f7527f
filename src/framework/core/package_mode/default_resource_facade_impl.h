#pragma once

#include "framework/core/resources/abstract_resource_facade_impl.h"

namespace kr {

/// The loading mode over the engine's built-in resources. It accepts any key; one without a
/// resource yields nothing until its item is released.
class DefaultResourceFacadeImpl final : public AbstractResourceFacadeImpl {
 public:
  DefaultResourceFacadeImpl();

  /// Built-in resources go by no extension.
  std::string GenerateLoadURL(std::string_view prefix, std::string_view localPath,
                              std::string_view extension) const override;

 private:
  AbstractLoadItem* CreateLoadItem(const std::string& url) override;
  bool ReleaseLoadItem(AbstractLoadItem& item) override;
  void UnloadAll() override;
};

}  // namespace kr
