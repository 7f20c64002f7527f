/*
 * Keeps the set of asset paths that are downloaded rather than shipped, starting from a built-in
 * list of prefabs. Callers share the one set through a reference, so a change made to it is seen
 * by later readers.
 */
#include "host/out_of_package_assets.h"

#include <fmt/core.h>

#include "base/service.h"

namespace kr {
namespace {

Ref<HashSet<String>> DownloadedTemplates() {
  const auto paths = New<HashSet<String>>();
  // The folder and name go into one pattern: "BattleNew/Hero" and "zhf_lod" give
  // "Assets/BundleResources/Prefabs/BattleNew/Hero/zhf_lod.prefab".
  const auto add = [&](const char* folder, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      paths->Add(fmt::format("Assets/BundleResources/Prefabs/{}/{}.prefab", folder, name));
    }
  };
  add("BattleNew/Hero", {"zhf_lod", "bps_lod", "xzd_lod", "army_ys_lod"});
  // "army_ys_lod" is listed under both Hero and Army; the folders differ, so these are two
  // entries.
  add("BattleNew/Army", {"army_t3_04", "army_ys_lod", "army_t3_02"});
  add("Character/Model",
      {"bsb_mid",  "cdhw_mid", "gmb_mid",  "hbb_mid", "hjkg_mid", "jcrd_mid", "jcsc_mid",
       "jczs_mid", "lw_mid",   "my_mid",   "nws_mid", "rz_mid",   "sgqs_mid", "skds_mid",
       "sn_mid",   "tyb_mid",  "zcws_mid", "zdq_mid", "zhf_mid",  "zlb_mid"});
  add("Character/Effect",
      {"E_ZS_bsb01",  "E_ZS_bsb03",  "E_ZS_cdhw01",  "E_ZS_cdhw02", "E_ZS_cfd01",
       "E_ZS_dl01",   "E_ZS_fs",     "E_ZS_gmb01",   "E_ZS_hbb02",  "E_ZS_hbb03",
       "E_ZS_hjkg01", "E_ZS_jcck02", "E_ZS_jcrd01",  "E_ZS_jcrd02", "E_ZS_jcsc01",
       "E_ZS_jczs01", "E_ZS_jczs02", "E_ZS_jdxfd01", "E_ZS_jtd01",  "E_ZS_lw01",
       "E_ZS_lw02",   "E_ZS_my02",   "E_ZS_my03",    "E_ZS_my04",   "E_ZS_nws01",
       "E_ZS_rz01",   "E_ZS_sgqs",   "E_ZS_sn01",    "E_ZS_sn02",   "E_ZS_stjr",
       "E_ZS_tyb02",  "E_ZS_zcws",   "E_ZS_zhf01",   "E_ZS_zlb01",  "effect_rz_show_001"});
  return paths;
}

struct DownloadedAssets {
  Ref<HashSet<String>> paths = DownloadedTemplates();
};

}  // namespace

Ref<HashSet<String>> OutOfPackageAssets::list() {
  return Service<DownloadedAssets>().paths;
}

void OutOfPackageAssets::setList(const Ref<HashSet<String>>& paths) {
  // Replaces the reference, not the contents: a holder of the earlier set keeps that one. After
  // null or an empty set, a repair empties the store instead of keeping it.
  Service<DownloadedAssets>().paths = paths;
}

}  // namespace kr
