# The two commands of the README: `make run` and `make test`. Each installs what is
# missing, builds the web app, embeds it, builds the native code, then runs. Nothing is
# redone that is up to date, so a second `make run` starts in seconds.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# `make run API_URL=https://...` runs against that back end instead of the local demo one.
API_URL ?=
# The Node that tools/install-node.sh fetched when the system's is too old comes first.
export PATH := $(CURDIR)/.tools/node/bin:$(PATH)

# What a target needs: `make run` the run packages, a web build without the type check and
# the two programs; the tests and benchmarks everything (`npm run test:all` type-checks).
DEPS_FOR = run
WEB_BUILD = build:app
NATIVE_TARGETS = --target quorvelant quorvelant-updater-service
test test-native test-web test-windows check-format bench: DEPS_FOR = test
test test-native test-web test-windows check-format bench: WEB_BUILD = build
test test-native test-web test-windows check-format bench: NATIVE_TARGETS =

WEB_SOURCES := $(shell find web/src web/public web/index.html web/vite.config.ts web/tsconfig.json \
                 web/package.json -type f 2>/dev/null)

.PHONY: run test deps web native check-format test-native test-web test-windows bench clean

deps:
	tools/install-deps.sh $(DEPS_FOR)

web/node_modules/.ci-stamp: web/package-lock.json | deps
	cd web && npm ci --no-audit --no-fund
	touch $@

web/dist/index.html: $(WEB_SOURCES) web/node_modules/.ci-stamp
	cd web && npm run $(WEB_BUILD)

web: web/dist/index.html

# Ninja configures again by itself when a CMakeLists.txt or the embedded web files change.
$(BUILD_DIR)/build.ninja: | web
	cmake -S . -B $(BUILD_DIR) -G Ninja

native: $(BUILD_DIR)/build.ninja web
	cmake --build $(BUILD_DIR) -j $(JOBS) $(NATIVE_TARGETS)

run: native
	tools/run-desktop.sh $(if $(API_URL),--api-url '$(API_URL)') \
	  $(BUILD_DIR)/shell/quorvelant $(BUILD_DIR)/updater-service/quorvelant-updater-service

test-native: native
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-web: web
	cd web && npm run test:all

# clang-format on the C++ lines changed since main (see the script for what counts as the change).
check-format: deps
	tools/check-format.sh

# The Windows programs, cross-built with mingw-w64 and run under Wine.
test-windows: native
	tools/windows-test.sh $(BUILD_DIR)

test: check-format test-native test-web test-windows

bench: native
	JOBS=$(JOBS) bench/run-all.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) build-windows web/dist web/node_modules

# The Debian package: build/quorvelant_<version>_amd64.deb (the programs, the updater
# service's unit enabled and started on install, the launcher, icon and metainfo).
.PHONY: package
package: native
	cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvelant quorvelant-updater-service
	cd $(BUILD_DIR) && cpack -G DEB
