# The two commands of the README: `make run` and `make test`. Each installs what is
# missing, builds the web app, embeds it, builds the native code, then runs.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps web native check-format test-native test-web test-windows bench clean

deps:
	tools/install-deps.sh

web: deps
	cd web && npm ci --no-audit --no-fund && npm run build

native: web
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: native
	tools/run-desktop.sh $(BUILD_DIR)/shell/quorvelant $(BUILD_DIR)/updater-service/quorvelant-updater-service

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
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && cpack -G DEB
