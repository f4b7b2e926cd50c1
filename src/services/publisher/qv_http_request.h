#pragma once

#include <string>

#include "engine/platform/http.h"
#include "engine/scene/routine.h"
#include "services/callback.h"

namespace services {

/// How a request to the publisher's server ends: with the reply's body, or the error's text.
struct HttpRequestCallBack {
    Callback<std::string> onSuccess, onFail;
};

/// The two requests of the publisher SDK. The routine belongs to whoever runs it.
struct QvHttpRequest {
    static engine::Routine GetRequest(std::string url, HttpRequestCallBack callBack);
    static engine::Routine PostRequest(std::string url, engine::HttpForm form,
                                       HttpRequestCallBack callBack);
};

}  // namespace services
