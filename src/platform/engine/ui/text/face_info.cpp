/*
 * Registers the fields of FaceInfo under the names by which the member table knows them.
 */
#include "platform/engine/ui/text/face_info.h"

#include "base/members.h"

namespace kr {

void FaceInfo::Reflect(MemberTable& members) {
  // The string is independent of the C++ name, so renaming a member here leaves the registered
  // name as it was. A new field has to be added to this list by hand, whereas the defaulted
  // comparison in the header picks it up by itself.
  members.Field<&FaceInfo::familyName>("familyName");
  members.Field<&FaceInfo::styleName>("styleName");
  members.Field<&FaceInfo::pointSize>("pointSize");
  members.Field<&FaceInfo::lineHeight>("lineHeight");
  members.Field<&FaceInfo::ascent>("ascent");
  members.Field<&FaceInfo::descent>("descent");
  members.Field<&FaceInfo::underlineOffset>("underlineOffset");
  members.Field<&FaceInfo::underlineThickness>("underlineThickness");
  members.Field<&FaceInfo::faceIndex>("faceIndex");
  members.Field<&FaceInfo::scale>("scale");
  members.Field<&FaceInfo::capLine>("capLine");
  members.Field<&FaceInfo::meanLine>("meanLine");
  members.Field<&FaceInfo::baseline>("baseline");
  members.Field<&FaceInfo::superscriptOffset>("superscriptOffset");
  members.Field<&FaceInfo::superscriptSize>("superscriptSize");
  members.Field<&FaceInfo::subscriptOffset>("subscriptOffset");
  members.Field<&FaceInfo::subscriptSize>("subscriptSize");
  members.Field<&FaceInfo::strikethroughOffset>("strikethroughOffset");
  members.Field<&FaceInfo::strikethroughThickness>("strikethroughThickness");
}

}  // namespace kr
