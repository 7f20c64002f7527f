#include "platform/engine/ui/text/face_info.h"

#include "base/members.h"

namespace kr {

void FaceInfo::Reflect(MemberTable& members) {
  members.Field<&FaceInfo::familyName>("familyName");
  members.Field<&FaceInfo::styleName>("styleName");
  members.Field<&FaceInfo::pointSize>("pointSize");
  members.Field<&FaceInfo::lineHeight>("lineHeight");
  members.Field<&FaceInfo::ascent>("ascent");
  members.Field<&FaceInfo::descent>("descent");
  members.Field<&FaceInfo::underlineOffset>("underlineOffset");
  members.Field<&FaceInfo::underlineThickness>("underlineThickness");
}

}  // namespace kr
