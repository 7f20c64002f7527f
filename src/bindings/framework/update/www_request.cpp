#include "framework/core/web/www_request.h"
#include "bindings/wrap/rows.h"

namespace kr {
namespace {

void Describe(Wrap<WWWRequest>& w) {
  w.Constructor<>(2142046568);
  w.Static<&WWWRequest::Get>("Get(path, requestCallBack)", 1967863829);
  w.Field<&WWWRequest::url>("url", 4259967470);
  w.Field<&WWWRequest::progress>("progress", 1849612139);
  w.Field<&WWWRequest::timeout>("timeout", 1849612139);
  w.Field<&WWWRequest::time>("time", 1849612139);
  w.Field<&WWWRequest::OnComplete>("OnComplete", 2050381615);
}

void Describe(Wrap<WWWResponse>& w) {
  w.Constructor<>(2142046568);
  w.Method<&WWWResponse::Dispose>("Dispose", 1818016486);
  w.Field<&WWWResponse::url>("url", 4259967470);
  w.Field<&WWWResponse::www>("www", 3170813773);
  w.Field<&WWWResponse::error>("error", 4259967470);
  w.Field<&WWWResponse::IsSuccess>("IsSuccess", 2907536540);
}

}  // namespace

void AddWWWRequestRows(Rows& rows) {
  rows.Add<WWWRequest>(Describe);
  rows.Add<WWWResponse>(Describe);
}

}  // namespace kr
