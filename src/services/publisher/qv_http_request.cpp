/*
 * Runs one GET or POST as a coroutine and ends it with one of two callbacks: onSuccess with the
 * body or onFail with the error's text. The caller gets a routine, and the callback runs when that
 * routine resumes after the reply.
 */
#include "services/publisher/qv_http_request.h"

#include "services/publisher/qv_utils.h"
#include "services/secrets.h"

namespace services {
namespace {

/// The login code never reaches the log.
std::string shown(const std::string& url) {
    return blankQueryField(url, "code");
}

}  // namespace

// The parameters are taken by value because they must outlive the caller's own: they are used
// again after co_await, when references could dangle.
engine::Routine QvHttpRequest::GetRequest(std::string url, HttpRequestCallBack callBack) {
    QvUtils::showLog("GetRequest #url=" + shown(url));
    const engine::HttpRequest request = engine::Http::get(url);
    co_await request.finished();
    // The reference stays valid because request lives in the coroutine's frame until the end.
    const engine::HttpReply& reply = request.reply();
    if (reply.ok()) {
        QvUtils::showLog("GetRequest success result:" + reply.body);
        callBack.onSuccess(reply.body);
    } else {
        QvUtils::showLog("GetRequest #url=" + shown(url) + " #erro:" + reply.error);
        callBack.onFail(reply.error);
    }
}

engine::Routine QvHttpRequest::PostRequest(std::string url, engine::HttpForm form,
                                           HttpRequestCallBack callBack) {
    const engine::HttpRequest request = engine::Http::post(url, form);
    co_await request.finished();
    const engine::HttpReply& reply = request.reply();
    if (reply.ok()) {
        QvUtils::showLog("PostRequest success result:" + reply.body);
        callBack.onSuccess(reply.body);
    } else {
        QvUtils::showLog("PostRequest #url=" + shown(url) + " #erro:" + reply.error);
        callBack.onFail(reply.error);
    }
}

}  // namespace services
