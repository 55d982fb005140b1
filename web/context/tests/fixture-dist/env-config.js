window._env_ = {};
