#include "framework/core/web/www_request.h"
#include "bindings/wrap/rows.h"

namespace kr {
namespace {

void Describe(Wrap<WWWRequest>& w) {
  w.Constructor<>();
  w.Static<&WWWRequest::Get>("Get(path, requestCallBack)", 1967863829);
  w.Field<&WWWRequest::url>("url");
  w.Field<&WWWRequest::progress>("progress");
  w.Field<&WWWRequest::timeout>("timeout");
  w.Field<&WWWRequest::time>("time");
  w.Field<&WWWRequest::OnComplete>("OnComplete", 2050381615);
}

void Describe(Wrap<WWWResponse>& w) {
  w.Constructor<>();
  w.Method<&WWWResponse::Dispose>("Dispose");
  w.Field<&WWWResponse::url>("url");
  w.Field<&WWWResponse::www>("www", 3170813773);
  w.Field<&WWWResponse::error>("error");
  w.Field<&WWWResponse::IsSuccess>("IsSuccess");
}

}  // namespace

void AddWWWRequestRows(Rows& rows) {
  rows.Add<WWWRequest>(Describe);
  rows.Add<WWWResponse>(Describe);
}

}  // namespace kr
