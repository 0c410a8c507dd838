# Railring: the two commands that matter are `make play` and `make test`.

# The Debian packages each need installs, every package named once: the game (built and played;
# Python writes its notices and credits, and Mesa's drivers draw it where there is no display or
# no driver of the machine's own), the style check, the test suites (with the game's), and the
# browser build with its test in headless Chromium. `make deps` installs them all.
GAME_PACKAGES := build-essential cmake ninja-build pkg-config git python3 \
	libsdl2-dev libgles-dev libegl-dev libglm-dev nlohmann-json3-dev \
	libsqlite3-dev libstb-dev libfmt-dev libcli11-dev fonts-dejavu-core libgl1-mesa-dri
FORMAT_PACKAGES := clang-format
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
BROWSER_PACKAGES := emscripten chromium nodejs
DEB_PACKAGES := $(GAME_PACKAGES) $(FORMAT_PACKAGES) $(TEST_PACKAGES) $(BROWSER_PACKAGES)

# CI builds with warnings as errors, each target's files compiled in batches (a cold build in
# about a third of the time; a file changed recompiles its whole batch, so not by default).
ifeq ($(CI),true)
PRESET := ci
ASAN_PRESET := ci-asan
WEB_BATCHES := -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=48
else
PRESET := default
ASAN_PRESET := asan
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

# The browser build: configured in WEB_BUILD, the page itself put together in WEB_SITE.
WEB_BUILD := build/wasm
WEB_SITE := build/web
WEB_PORT ?= 8000
# This emscripten's JavaScript tools find their node modules in Debian's folder.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_CONFIGURE = $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	-DRAILRING_COMPILE_JOBS=0 -DRAILRING_WEB_OUTPUT=$(CURDIR)/$(WEB_SITE) $(WEB_BATCHES)

.PHONY: deps deps-game deps-format deps-tests deps-browser deps-node \
	build build-game build-asan test test-plain test-asan test-web test-web-units \
	play bench bench-web web play-web format format-check clean levels par regression-log fuzz notices \
	fresh-check

# Those of the packages given that are not installed (none: empty).
missing_packages = $(shell for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | \
	grep -q 'install ok installed' || echo $$p; done)

# Installs the packages given that are missing; says so in one line when none are.
define install_packages
	@missing="$(call missing_packages,$(2))"; \
	if [ -n "$$missing" ]; then \
	  echo "installing $(1):$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	else echo "$(1) packages present"; fi
endef

# Everything, in one install: what `make test` needs.
deps:
	$(call install_packages,all,$(DEB_PACKAGES))
	@$(MAKE) --no-print-directory deps-node

deps-game:
	$(call install_packages,game,$(GAME_PACKAGES))

deps-format:
	$(call install_packages,style check,$(FORMAT_PACKAGES))

deps-tests: deps-game
	$(call install_packages,test,$(TEST_PACKAGES))

deps-browser:
	$(call install_packages,browser,$(BROWSER_PACKAGES))
	@$(MAKE) --no-print-directory deps-node

# The browser test's node packages, exactly as package-lock.json names them. npm comes with
# most node installs; Debian's own node needs its npm package. The versions of Node.js and
# Chromium the test needs are in package.json's "engines", checked as the test starts.
deps-node:
	@command -v npm >/dev/null || { $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends npm; }
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci --no-audit --no-fund; else echo "node packages present"; fi

build: deps-tests
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game itself, for playing: no tests, benchmarks or tools. Where the test libraries are
# not installed the build folder is configured without the tests and benchmarks; the next
# `make build` configures them back in.
build-game: deps-game
	cmake --preset $(PRESET) $(if $(call missing_packages,$(TEST_PACKAGES)),-DRAILRING_TESTS=OFF -DRAILRING_BENCH=OFF)
	cmake --build --preset $(PRESET) --target railring -j $(JOBS)

build-asan: deps-tests
	cmake --preset $(ASAN_PRESET)
	cmake --build --preset $(ASAN_PRESET) -j $(JOBS)

test-plain: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan: build-asan
	ctest --preset $(ASAN_PRESET) -j $(JOBS)

# Every package first, then the style check, then the whole suite twice: a plain build, then one
# under the sanitizers; then the browser build played in headless Chromium with a phone's screen
# and touch.
test: deps
	$(MAKE) format-check
	$(MAKE) test-plain
	$(MAKE) test-asan
	$(MAKE) test-web
# The browser build in build/web: index.html and its .js, .wasm and .data, the manifest, the
# icons and the service worker. Any static web host can serve the folder.
web: deps-browser
	$(WEB_CONFIGURE)
	$(WEB_ENV) cmake --build $(WEB_BUILD) --target railring_web -j $(JOBS)

play-web: web
	@echo "Railring in a browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_SITE)

# The page is played only once every component it carries has its notice.
test-web: web
	python3 tools/notices/notices.py check --build-dir $(WEB_BUILD) --kind web \
	  --target $(CURDIR)/$(WEB_SITE)/index.html
	node web/test/browser-test.mjs

# The page's frame times over a minute of play, with the sizes and the first frame.
bench-web: web
	node web/test/browser-test.mjs --perf

# The unit tests compiled by em++ and run under node (all but the desktop window's, the SQLite
# store's and the end-to-end ones).
test-web-units: deps-tests deps-browser
	$(WEB_CONFIGURE) -DRAILRING_WEB_TESTS=ON
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	ctest --test-dir $(WEB_BUILD) -j $(JOBS) --output-on-failure

play: build-game
	./build/$(PRESET)/railring $(ARGS)

bench: build
	for b in build/$(PRESET)/bench/bench_*; do $$b; done

# 100,000 damaged saves and designer files (the suite runs a few thousand); another seed:
# make fuzz FUZZ_SEED=7.
fuzz: build
	RAILRING_FUZZ_CASES=100000 RAILRING_FUZZ_SEED=$(or $(FUZZ_SEED),20261224) \
	  ctest --preset $(PRESET) -j $(JOBS) -R 'FuzzTest' --timeout 3600

# The shipped level assets and assets/levels.json, made anew from tools/levelgen/shipped_levels.json.
levels: deps-tests
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target levelgen -j $(JOBS)
	./build/$(PRESET)/levelgen ship tools/levelgen/shipped_levels.json assets

# Every shipped level's par times, measured anew with the full autoplayer and written into it.
par: deps-tests
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target levelgen -j $(JOBS)
	./build/$(PRESET)/levelgen par assets

# The expected log of the regression test, written anew from a seeded run of the first level.
regression-log: deps-tests
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target test_e2e -j $(JOBS)
	RAILRING_REGENERATE_LOG=1 ./build/$(PRESET)/tests/test_e2e --gtest_filter='RegressionLogTest.*'

# THIRD_PARTY_NOTICES written anew from tools/notices/components.json and the copyright files
# of the installed Debian packages.
notices: deps
	python3 tools/notices/notices.py write

SOURCES_TO_FORMAT = find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0

format:
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format -i

# Fails on any file that differs from the repository's .clang-format style.
format-check: deps-format
	$(SOURCES_TO_FORMAT) | xargs -0 clang-format --dry-run -Werror

# The README's two commands tried on a fresh Debian 12 root, each timed (see the README).
fresh-check:
	$(SUDO) $(if $(SUDO),--preserve-env) tools/fresh-check.sh

clean:
	rm -rf build
